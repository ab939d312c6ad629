#!/usr/bin/env bash
# The web build's speed against the desktop build's on this machine: builds both in Release,
# measures the desktop window on level 5's boss fight (tools/window-cpu.sh, under Xvfb), then the
# page in headless Chromium (bench/web/speed.mjs): the time to the menu and the same fight.
#   tools/web-speed.sh        prints web-menu-seconds, web-fps Boss, the frame times and
#                             "ratio web-boss-frame: X" (goal 2.00: at most twice the desktop's)
# WEB_SPEED_SECONDS (20) is how long each side plays the fight; WEB_SPEED_LOADS (3) how many
# first visits time the menu; WEB_SPEED_PICTURE=FILE keeps the browser's last frame of the fight.
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/.."
seconds=${WEB_SPEED_SECONDS:-20}

site=$(tools/browser-test.sh --setup)
BUILD_DIR=build-release BUILD_TYPE=Release tools/build.sh >&2

desktop=$(WINDOW_CPU_SECONDS=$seconds tools/window-cpu.sh build-release)
echo "$desktop" | grep ' Boss: '
cpu=$(echo "$desktop" | awk '/^window-cpu Boss:/ { print $3 }')
fps=$(echo "$desktop" | awk '/^window-fps Boss:/ { print $3 }')
WEB_SPEED_SECONDS=$seconds node bench/web/speed.mjs "$site" build-release/pawtrials "$cpu" "$fps"
