#!/usr/bin/env bash
# Builds the game for the web with Debian's emscripten. The engine's libraries are built for the
# web from Debian's own source packages (apt-get source) into build-web/deps, which later runs
# reuse; emscripten's own ports, which download from the internet, are never used.
#   tools/web.sh            build the libraries, then configure and compile the game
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

tools/install-deps.sh emscripten dpkg-dev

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
    local existing
    existing=$(find "$deps/src" -maxdepth 1 -mindepth 1 -type d -name "$package-*" | head -1)
    if [ -z "$existing" ]; then
        # The newest source first; a mirror without the security suite's sources still has the
        # release's own.
        (cd "$deps/src" && { apt-get source -qq "$package" || apt-get source -qq "$package/$suites"; } >&2)
        existing=$(find "$deps/src" -maxdepth 1 -mindepth 1 -type d -name "$package-*" | head -1)
    fi
    echo "$existing"
}

# Builds one library with CMake for the web into the prefix, once; the stamp records it.
build_library() {
    local package=$1 name=$2
    shift 2
    local stamp=$deps/stamps/$name
    [ -f "$stamp" ] && return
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
    echo "$(($(date +%s) - started)) s" >"$stamp"
    echo "  $name took $(cat "$stamp")"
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
    build_library libsdl2-ttf sdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF \
        -DSDL2TTF_HARFBUZZ=OFF
    write_pkg_config SDL2_image "libpng zlib"
    write_pkg_config SDL2_mixer ""
    write_pkg_config SDL2_ttf "freetype2 libpng zlib"
    build_library box2d box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF
    build_library nlohmann-json3 nlohmann-json -DJSON_BuildTests=OFF
}

build_libraries
[ "${1:-}" = --deps ] && exit 0

# The game finds the libraries through their pkg-config files in the prefix.
export PKG_CONFIG_PATH=$prefix/lib/pkgconfig PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig
# The game reports bad files by exceptions it catches; emcc compiles them out unless asked.
offline emcmake cmake -S "$root" -B "$build_dir/game" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DPAWTRIALS_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="-isystem $root/tools/web/include -Wno-deprecated-experimental-coroutine -fexceptions" \
    -DCMAKE_EXE_LINKER_FLAGS="-fexceptions"
offline cmake --build "$build_dir/game" -j "$jobs"
echo "The web build is in $build_dir/game (pawtrials.js, pawtrials.wasm)"
