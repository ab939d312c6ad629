/*
 * Fills one table of SDL_ttf function pointers on first use, from linked functions in a web build
 * and by name from the shared library elsewhere; callers reach it through get().
 */
#include "platform/render/FontLibrary.h"

#ifndef __EMSCRIPTEN__
#include "platform/core/LoadedLibrary.h"
#endif

namespace engine {

namespace {

#ifdef __EMSCRIPTEN__
// A browser page loads no libraries: the web build links SDL_ttf in.
FontLibrary load() {
    return {
        &::TTF_WasInit, &::TTF_Init, &::TTF_OpenFont, &::TTF_CloseFont, &::TTF_RenderUTF8_Blended,
        &::TTF_SizeUTF8};
}
#else
FontLibrary load() {
    const LoadedLibrary library("libSDL2_ttf-2.0.so.0", "font library");
    FontLibrary fonts{};
    library.bind(fonts.wasInit, "TTF_WasInit");
    library.bind(fonts.init, "TTF_Init");
    library.bind(fonts.openFont, "TTF_OpenFont");
    library.bind(fonts.closeFont, "TTF_CloseFont");
    library.bind(fonts.renderUtf8Blended, "TTF_RenderUTF8_Blended");
    library.bind(fonts.sizeUtf8, "TTF_SizeUTF8");
    return fonts;
}
#endif

}  // namespace

const FontLibrary& FontLibrary::get() {
    // If load throws, the static stays uninitialised and the next call tries again.
    static const FontLibrary fonts = load();
    return fonts;
}

}  // namespace engine
