#!/usr/bin/env bash
# The web build's smoke test: the built game itself, under Node, loads every scene of its build
# list headless from the page's packed assets and plays half a second of it, as the desktop
# suite's SceneNames.EverySceneOfTheBuildListStartsCleanly does. A scene passes when the game
# exits 0 and its log has no "Error" line. Prints one line a scene and "N passed, N failed".
#   tools/web/smoke-test.sh SITE    (SITE: the folder tools/web.sh builds, build-web/site)
set -euo pipefail
site=$(cd "${1:?usage: smoke-test.sh SITE}" && pwd)
cd "$(dirname "$0")/../.."
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-3}
frames=30
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

scenes=$(node -e 'for (const s of require(process.argv[1]).scenes) console.log(s)' \
    "$PWD/assets/scenes/build.json")

# One scene: the game runs from the site folder, where it finds pawtrials.data.
run_scene() {
    local scene=$1 log=$2/$1.log
    if (cd "$3" && node --no-experimental-fetch pawtrials.js --headless --scene "$scene" \
        --frames "$4" --data-dir /smoke) >"$log" 2>&1 && ! grep -q '^Error' "$log"; then
        echo "passed $scene"
    else
        echo "FAILED $scene (exit or Error line; its output follows)"
        sed 's/^/    /' "$log" | tail -20
    fi
}
export -f run_scene
started=$(date +%s)
results=$(printf '%s\n' "$scenes" |
    xargs -P "$jobs" -I{} bash -c 'run_scene "$@"' _ {} "$logs" "$site" "$frames")
echo "$results"
passed=$(grep -c '^passed' <<<"$results" || true)
failed=$(grep -c '^FAILED' <<<"$results" || true)
echo "web smoke test: $((passed + failed)) scenes in $(($(date +%s) - started)) s"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
