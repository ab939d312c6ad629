#!/usr/bin/env bash
# The game in a real window on a machine without a GPU (Xvfb): for each of the menu, the world
# map and level 5's boss fight it runs the window for 20 s (after 3 s to settle) and prints the
# CPU time the process took, as a share of one core, and the frames it drew a second; then the
# median wall time of 5 whole runs of one window frame (start, the logo's first frame shown, and
# the end):
#   window-cpu Menu: 9.8 %
#   window-fps Menu: 60.0
#   window-first-frame: 85 ms
# Usage: tools/window-cpu.sh [BUILD_DIR] (default build-release)
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh xvfb >/dev/null
game=${1:-build-release}/pawtrials
seconds=${WINDOW_CPU_SECONDS:-20}
work=$(mktemp -d)
display=:$((200 + RANDOM % 500))
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
sleep 1

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
frames() { grep -c ' step ' "$1" || true; }

# measure NAME SCENE [SETTINGS_JSON]
measure() {
    local name=$1 scene=$2 data="$work/$1"
    mkdir -p "$data"
    [ $# -ge 3 ] && printf '%s\n' "$3" >"$data/settings.json"
    DISPLAY=$display SDL_AUDIODRIVER=dummy "$game" --scene "$scene" --data-dir "$data" \
        --record "$data/run.track" >"$data/out.txt" 2>&1 &
    local pid=$!
    sleep 3
    local ticks0 frames0 ticks1 frames1
    ticks0=$(ticks "$pid") frames0=$(frames "$data/run.track")
    sleep "$seconds"
    ticks1=$(ticks "$pid") frames1=$(frames "$data/run.track")
    kill "$pid"
    wait "$pid" || true
    grep -m1 '^Drawing with' "$data/out.txt" | sed "s/^/$name: /" >&2 || true
    awk -v t=$((ticks1 - ticks0)) -v f=$((frames1 - frames0)) -v hz="$(getconf CLK_TCK)" \
        -v s="$seconds" -v n="$name" 'BEGIN {
            printf "window-cpu %s: %.1f %%\n", n, 100 * t / hz / s
            printf "window-fps %s: %.1f\n", n, f / s }'
}

measure Menu Menu
measure WorldMap WorldMap
# Level 5 from a checkpoint at the toad king's sign (bench/level-5-boss-fight.json, which
# tools/web-speed.sh gives the browser too): the fight starts at once.
measure Boss 5 "$(cat bench/level-5-boss-fight.json)"

# The first frame: a whole window run of one frame from the first scene, five times.
mkdir -p "$work/first"
for _ in 1 2 3 4 5; do
    start=$(date +%s%N)
    DISPLAY=$display SDL_AUDIODRIVER=dummy "$game" --frames 1 --data-dir "$work/first" >/dev/null 2>&1
    echo $((($(date +%s%N) - start) / 1000000))
done | sort -n | sed -n 3p | sed 's/^/window-first-frame: /; s/$/ ms/'
