#!/usr/bin/env bash
# Builds the game for the web with Debian's emscripten. The engine's libraries are built for the
# web from Debian's own source packages (apt-get source) into build-web/deps, which later runs
# reuse; emscripten's own ports, which download from the internet, are never used.
#   tools/web.sh            build the libraries, the assets and the game; print the folder to serve
#   tools/web.sh --serve    build, then serve that folder on 127.0.0.1 (WEB_PORT, 8028 by default)
#   tools/web.sh --test     build, then run the web build's smoke test under Node
#   tools/web.sh --deps     build only the libraries
# WEB_DEPS_DIR puts the libraries elsewhere (a cache that outlives the work tree).
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/.."
root=$PWD
build_dir=${WEB_BUILD_DIR:-build-web}
mkdir -p "$build_dir"
build_dir=$(cd "$build_dir" && pwd)
deps=${WEB_DEPS_DIR:-$build_dir/deps}
mkdir -p "$deps"
deps=$(cd "$deps" && pwd)
prefix=$deps/prefix
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-3}

# vorbis-tools: the page's music is Ogg Vorbis; python3: --serve's web server.
tools/install-deps.sh emscripten dpkg-dev vorbis-tools python3

suites=$(. /etc/os-release && echo "$VERSION_CODENAME")
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

# apt-get source needs deb-src lines; when the system has none, a sources file of our own names
# Debian's archive for the suites the system already uses.
ensure_source_lists() {
    apt-cache showsrc zlib 2>/dev/null | grep -q '^Package:' && return
    local list=/etc/apt/sources.list.d/pawtrials-web-src.sources
    [ -f $list ] || "${sudo_cmd[@]}" tee $list >/dev/null <<EOF
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $suites $suites-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: $suites-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    "${sudo_cmd[@]}" apt-get update -qq
}

# emcc's JavaScript passes need Debian's node modules (acorn); a Node from elsewhere does not
# look in their folder by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# Debian's emcc comes with its system libraries built (a frozen cache in /var/cache/emscripten).
# Nothing may be fetched from the internet while compiling: a proxy that answers nowhere makes
# any attempt to download a port fail loudly in place of quietly succeeding.
offline() {
    local nowhere=http://127.0.0.1:9
    http_proxy=$nowhere https_proxy=$nowhere HTTP_PROXY=$nowhere HTTPS_PROXY=$nowhere "$@"
}
no_ports=(-sUSE_SDL=0 -sUSE_SDL_IMAGE=0 -sUSE_SDL_MIXER=0 -sUSE_SDL_TTF=0 -sUSE_FREETYPE=0
          -sUSE_ZLIB=0 -sUSE_LIBPNG=0)
export EMCC_CFLAGS="${no_ports[*]}"

# Unpacks one Debian source package into deps/src (once) and prints its folder.
fetch_source() {
    local package=$1
    mkdir -p "$deps/src"
    local existing  # PACKAGE-VERSION: libsdl2's folder is not libsdl2-image's
    existing=$(find "$deps/src" -maxdepth 1 -mindepth 1 -type d -name "$package-[0-9]*" | head -1)
    if [ -z "$existing" ]; then
        # The newest source first; a mirror without the security suite's sources still has the
        # release's own.
        (cd "$deps/src" && { apt-get source -qq "$package" || apt-get source -qq "$package/$suites"; } >&2)
        existing=$(find "$deps/src" -maxdepth 1 -mindepth 1 -type d -name "$package-[0-9]*" | head -1)
    fi
    echo "$existing"
}

# Builds one library with CMake for the web into the prefix, once; the stamp records it.
build_library() {
    local package=$1 name=$2
    shift 2
    local stamp=$deps/stamps/$name
    # The stamp names the options too: a library asked for with other options builds again.
    [ -f "$stamp" ] && [ "$(sed -n 2p "$stamp")" = "$*" ] && return
    local source started
    source=$(fetch_source "$package")
    started=$(date +%s)
    echo "Building $name for the web from $(basename "$source")"
    offline emcmake cmake -S "$source" -B "$deps/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
        -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" \
        >"$deps/logs/$name.configure.log" 2>&1 || {
        tail -30 "$deps/logs/$name.configure.log"
        exit 1
    }
    offline cmake --build "$deps/build/$name" -j "$jobs" >"$deps/logs/$name.build.log" 2>&1 &&
        cmake --install "$deps/build/$name" >>"$deps/logs/$name.build.log" 2>&1 || {
        tail -30 "$deps/logs/$name.build.log"
        exit 1
    }
    mkdir -p "$deps/stamps"
    printf '%s\n%s\n' "$(($(date +%s) - started)) s" "$*" >"$stamp"
    echo "  $name took $(head -1 "$stamp")"
}

# zlib's Debian source has no Windows folder its CMake file wants; its own configure script builds
# it, in a copy of the source.
build_zlib() {
    local stamp=$deps/stamps/zlib
    [ -f "$stamp" ] && return
    local source started
    source=$(fetch_source zlib)
    started=$(date +%s)
    echo "Building zlib for the web from $(basename "$source")"
    rm -rf "$deps/build/zlib"
    mkdir -p "$deps/build"
    cp -r "$source" "$deps/build/zlib"
    (cd "$deps/build/zlib" && offline emconfigure ./configure --static --prefix="$prefix" &&
        offline emmake make -j "$jobs" libz.a && offline emmake make install) \
        >"$deps/logs/zlib.build.log" 2>&1 || {
        tail -30 "$deps/logs/zlib.build.log"
        exit 1
    }
    mkdir -p "$deps/stamps"
    echo "$(($(date +%s) - started)) s" >"$stamp"
    echo "  zlib took $(cat "$stamp")"
}

# SDL's companion libraries write a pkg-config file only when built shared; the game finds
# them through one, so the static builds get theirs here.
write_pkg_config() {
    local name=$1 requires=$2
    cat >"$prefix/lib/pkgconfig/$name.pc" <<EOF
prefix=$prefix
Name: $name
Description: $name built for the web
Version: 2
Requires: sdl2 $requires
Libs: -L\${prefix}/lib -l$name
Cflags: -I\${prefix}/include/SDL2
EOF
}

build_libraries() {
    ensure_source_lists
    mkdir -p "$deps/logs"
    build_zlib
    build_library libpng1.6 libpng -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
    build_library freetype freetype -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON \
        -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON -DFT_REQUIRE_PNG=ON
    build_library libsdl2 sdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
    build_library libsdl2-image sdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
        -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON \
        -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF \
        -DSDL2IMAGE_JXL=OFF
    build_library libsdl2-mixer sdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
        -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF \
        -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
        -DSDL2MIXER_WAVPACK=OFF
    # Text is shaped by HarfBuzz as Debian's desktop SDL_ttf shapes it: without it the letters
    # of a line stand apart differently, and the page's text is not the desktop's.
    build_library harfbuzz harfbuzz -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF
    build_library libsdl2-ttf sdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF \
        -DSDL2TTF_HARFBUZZ=ON
    write_pkg_config SDL2_image "libpng zlib"
    write_pkg_config SDL2_mixer ""
    write_pkg_config SDL2_ttf "harfbuzz freetype2 libpng zlib"
    build_library box2d box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF
    build_library nlohmann-json3 nlohmann-json -DJSON_BuildTests=OFF
}

build_libraries
[ "${1:-}" = --deps ] && exit 0

# The page packs the assets the game reads while it runs, laid out here from the desktop build's:
# its generated pictures, sounds and seed save, and the scenes, maps and settings it links from
# the source. The editor's own files stay out; the fonts the desktop finds among the system's
# come in; the music is Ogg Vorbis (a tenth of its WAV's size, in a page downloaded whole), made
# once per track into a cache. Timestamps are kept, so the game is packed again only when an
# asset changed.
desktop_build=$root/${DESKTOP_BUILD_DIR:-build}
stage_assets() {
    BUILD_DIR=$desktop_build BUILD_TARGETS="art_assets icons pawtrials_seed_save" tools/build.sh
    local from=$desktop_build/assets stage=$build_dir/assets.new ogg=$build_dir/ogg
    rm -rf "$stage"
    mkdir -p "$stage/fonts" "$stage/sounds" "$ogg"
    for folder in animators frames maps scenes settings sprites streaming templates; do
        cp -rL --preserve=timestamps "$from/$folder" "$stage/"
    done
    rm -rf "$stage/maps/art" "$stage/maps/.tiled" "$stage/maps/PawTrials.tiled-project" \
        "$stage"/maps/*.tiled-session
    for font in DejaVuSans DejaVuSans-Bold; do
        cp --preserve=timestamps "/usr/share/fonts/truetype/dejavu/$font.ttf" "$stage/fonts/"
    done
    local wav name
    for wav in "$from"/sounds/*.wav; do
        name=$(basename "$wav" .wav)
        if [ -n "$(find "$root/assets/sounds" -name "$name.song" -print -quit)" ]; then
            [ "$ogg/$name.ogg" -nt "$wav" ] || oggenc -Q -q 4 -o "$ogg/$name.ogg" "$wav"
            cp --preserve=timestamps "$ogg/$name.ogg" "$stage/sounds/"
        else
            cp --preserve=timestamps "$wav" "$stage/sounds/"
        fi
    done
    rm -rf "$build_dir/assets"
    mv "$stage" "$build_dir/assets"
}
stage_assets

# The game finds the libraries through their pkg-config files in the prefix, read anew at every
# configure (-U): a library built again may need others (SDL_ttf now HarfBuzz).
export PKG_CONFIG_PATH=$prefix/lib/pkgconfig PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig
# The game reports bad files by exceptions it catches; emcc compiles them out unless asked.
site=$build_dir/site
offline emcmake cmake -S "$root" -B "$build_dir/game" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DPAWTRIALS_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="-isystem $root/tools/web/include -Wno-deprecated-experimental-coroutine -fexceptions" \
    -DCMAKE_EXE_LINKER_FLAGS="-fexceptions" \
    -DPAWTRIALS_WEB_ASSETS="$build_dir/assets" -DPAWTRIALS_WEB_SITE="$site" \
    -U '__pkg_config_checked_*' >/dev/null
offline cmake --build "$build_dir/game" -j "$jobs"

# What a visitor downloads, as a server that compresses sends it (gzip -9).
report_sizes() {
    local file raw packed total=0
    for file in index.html page.js pawtrials.js pawtrials.wasm pawtrials.data; do
        raw=$(stat -c %s "$site/$file")
        packed=$(gzip -9c "$site/$file" | wc -c)
        total=$((total + packed))
        printf '  %-15s %9d bytes, %9d compressed\n' "$file" "$raw" "$packed"
    done
    awk -v total="$total" 'BEGIN { printf "  the page downloads %d bytes compressed (%.1f MB)\n", total, total / 1e6 }'
}
report_sizes
echo "The web build's page is in $site: serve that folder (tools/web.sh --serve)"

case "${1:-}" in
    --serve)
        port=${WEB_PORT:-8028}
        echo "Paw Trials is at http://127.0.0.1:$port/ (Ctrl+C stops the server)"
        exec /usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
        ;;
    --test)
        exec tools/web/smoke-test.sh "$site"
        ;;
esac
