#!/usr/bin/env bash
# The browser test: builds the desktop game (its headless pictures are the reference) and the web
# build, installs Debian's chromium and the test's npm packages (tests/web, from its lockfile),
# then plays the page in headless Chromium (tests/web/browser.test.mjs). Exits non-zero, naming
# the folder with the compared pictures, when the browser test fails.
#   tools/browser-test.sh           set up, build, test
#   tools/browser-test.sh --setup   set up and build only; prints the folder of the page
# The web libraries are built once into a cache outside the work tree
# (${XDG_CACHE_HOME:-~/.cache}/pawtrials/web-deps/KEY), so a fresh clone reuses them.
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/.."
site=$(realpath -m "${WEB_BUILD_DIR:-build-web}/site")

set_up() {
    local node_packages=()
    command -v node >/dev/null || node_packages+=(nodejs)
    command -v npm >/dev/null || node_packages+=(npm)
    tools/install-deps.sh chromium emscripten "${node_packages[@]}"
    # The cache is keyed by the script that builds the libraries and the compiler, so a change
    # to either builds them anew; older keys are removed.
    if [ -z "${WEB_DEPS_DIR:-}" ]; then
        local cache key
        cache=${XDG_CACHE_HOME:-$HOME/.cache}/pawtrials/web-deps
        key=$({ cat tools/web.sh; dpkg-query -W emscripten; } | sha256sum | cut -c1-16)
        mkdir -p "$cache"
        find "$cache" -mindepth 1 -maxdepth 1 -type d ! -name "$key" -exec rm -rf {} +
        export WEB_DEPS_DIR=$cache/$key
    fi
    tools/build.sh
    tools/web.sh
    (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
}

if [ "${1:-}" = --setup ]; then
    set_up >&2
    echo "$site"
    exit 0
fi
set_up
out=${PAWTRIALS_WEB_TEST_OUT:-$(mktemp -d /tmp/pawtrials-web-test-XXXXXX)}
# The test takes under a minute; a browser that hangs must not hold CI for longer than 10.
if ! (cd tests/web && PAWTRIALS_WEB_DIR=$site PAWTRIALS_WEB_TEST_OUT=$out \
    timeout 600 node --test browser.test.mjs); then
    echo "The browser test FAILED: the pictures it compared are in $out" >&2
    exit 1
fi
