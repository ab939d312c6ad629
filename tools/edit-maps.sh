#!/usr/bin/env bash
# tools/edit-maps.sh [MAP...]: opens the game's Tiled project (assets/maps/PawTrials.tiled-
# project) in the map editor, with the given maps open (e.g. assets/maps/1.tmj). First builds
# the map tool when missing and draws the editor's pictures (assets/maps/art: the tilesets'
# sheets, the backgrounds and a picture per placeable thing) when a sprite source or template
# is newer than them, so every tileset and picture shows without a game build. Installs Tiled
# (Debian's "tiled") when missing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build=${BUILD_DIR:-$root/build}
maps=()
for map in "$@"; do maps+=("$(realpath "$map")"); done
cd "$root"
tools/install-tiled.sh
[ -x "$build/pawtrials-maps" ] || BUILD_DIR="$build" tools/build.sh
stamp=assets/maps/art/.drawn
if [ ! -e "$stamp" ] || [ -n "$(find assets/sprites assets/templates -newer "$stamp" -print -quit)" ]; then
    echo "Drawing the editor's pictures into assets/maps/art"
    "$build/pawtrials-maps" art assets/maps
    touch "$stamp"
fi
# Tiled 1.8 opens a project only from its last session, so the editor keeps its own settings
# (assets/maps/.tiled, not kept in git) whose last session is this project's.
session="$root/assets/maps/PawTrials.tiled-session"
[ -e "$session" ] || printf '{\n    "project": "PawTrials.tiled-project"\n}\n' >"$session"
export XDG_CONFIG_HOME="$root/assets/maps/.tiled"
mkdir -p "$XDG_CONFIG_HOME/mapeditor.org"
settings="$XDG_CONFIG_HOME/mapeditor.org/tiled.conf"
if ! grep -qs "^LastSession=$session$" "$settings"; then
    printf '[Project]\nLastSession=%s\n' "$session" >"$settings"
fi
exec tiled "${maps[@]}"
