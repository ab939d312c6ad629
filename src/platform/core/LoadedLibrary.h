#pragma once
#include <string>

namespace engine {

/// A shared library opened while the game runs (dlopen) rather than linked, for libraries that
/// cost a start time it rarely needs them for. It stays open for the rest of the process.
class LoadedLibrary {
  public:
    /// Opens the library file ("libSDL2_ttf-2.0.so.0"); what names it in errors ("font library").
    /// Throws std::runtime_error "cannot load the WHAT: REASON".
    LoadedLibrary(const char* file, std::string what);

    /// Points function at the library's function of this name; throws std::runtime_error "the
    /// WHAT has no NAME" when it has none.
    template <class F>
    void bind(F& function, const char* name) const {
        function = reinterpret_cast<F>(symbol(name));
    }

  private:
    void* symbol(const char* name) const;

    void* handle_;
    std::string what_;
};

}  // namespace engine
