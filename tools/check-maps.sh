#!/usr/bin/env bash
# Checks every shipped map (assets/maps/**/*.tmj): Tiled's own command line must read it, the
# engine must load it and the level check must find nothing (build/pawtrials-maps check, see
# tools/maps/LevelCheck.h), and tmxrasterizer draws an overview of it
# into build/map-overviews/NAME.png for review. Installs Tiled (Debian's "tiled") when missing.
# Exits 1 when any map fails.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
if ! command -v tiled >/dev/null || ! command -v tmxrasterizer >/dev/null; then
    echo "Installing: tiled"
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq tiled
fi
[ -x "$build/pawtrials-maps" ] || BUILD_DIR="$build" tools/build.sh
export QT_QPA_PLATFORM=offscreen
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
overviews="$build/map-overviews"
mkdir -p "$overviews"
status=0
maps=()
while IFS= read -r -d '' map; do maps+=("$map"); done < <(find assets/maps -name '*.tmj' -print0 | sort -z)
for map in "${maps[@]}"; do
    name=${map#assets/maps/}
    name=${name%.tmj}
    if ! tiled --export-map json "$map" "$scratch/export.tmj" >"$scratch/tiled.log" 2>&1; then
        echo "$map: Tiled cannot read it:"
        grep -v XDG_RUNTIME_DIR "$scratch/tiled.log" || true
        status=1
        continue
    fi
    mkdir -p "$(dirname "$overviews/$name.png")"
    tmxrasterizer --no-smoothing "$map" "$overviews/$name.png" 2>/dev/null ||
        { echo "$map: tmxrasterizer cannot draw it"; status=1; }
done
relative=("${maps[@]#assets/}")
[ ${#relative[@]} -eq 0 ] || "$build/pawtrials-maps" check "${relative[@]}" || status=1
[ $status -eq 0 ] && echo "check-maps: ${#maps[@]} map(s) fine; overviews in $overviews"
exit $status
