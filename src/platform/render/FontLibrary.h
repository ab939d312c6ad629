#pragma once
#include <SDL_ttf.h>

namespace engine {

/// SDL_ttf's functions, from the library loaded when text is first drawn instead of linked: with
/// the font libraries it pulls in (FreeType, HarfBuzz, GLib…) loading it costs some 0.7 ms of
/// every start, and a run that draws nothing never needs it. Only the painter uses it, on the
/// main thread.
struct FontLibrary {
    /// The functions; the first call loads the library. Throws std::runtime_error naming the
    /// reason when it cannot be loaded.
    static const FontLibrary& get();

    decltype(&::TTF_WasInit) wasInit;
    decltype(&::TTF_Init) init;
    decltype(&::TTF_OpenFont) openFont;
    decltype(&::TTF_CloseFont) closeFont;
    decltype(&::TTF_RenderUTF8_Blended) renderUtf8Blended;
    decltype(&::TTF_SizeUTF8) sizeUtf8;
};

}  // namespace engine
