#!/usr/bin/env bash
# Checks every shipped map and tileset (assets/maps/**/*.tmj, *.tsj): each must be stored as
# Tiled itself saves it (so a designer's save changes only what the designer changed; run
# tools/convert-maps.sh to mend), the engine must load each map and the level check must find
# nothing (build/pawtrials-maps check, see tools/maps/LevelCheck.h), and tmxrasterizer draws an
# overview of each map, every thing with its picture (hidden ones too), into
# build/map-overviews/NAME.png for review. Draws the editor's art first; installs Tiled
# (Debian's "tiled") when missing. Exits 1 when any map fails.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
tools/install-tiled.sh
[ -x "$build/pawtrials-maps" ] || BUILD_DIR="$build" tools/build.sh
"$build/pawtrials-maps" art assets/maps
overviews="$build/map-overviews"
mkdir -p "$overviews"
status=0
files=()
while IFS= read -r -d '' file; do files+=("$file"); done < <(find assets/maps -path assets/maps/art -prune -o \( -name '*.tmj' -o -name '*.tsj' \) -print0 | sort -z)
maps=()
for file in "${files[@]}"; do
    if ! tools/tiled-resave.sh "$file"; then
        status=1
        continue
    fi
    saved="$(dirname "$file")/.resave.$(basename "$file")"
    if ! cmp -s "$file" "$saved"; then
        echo "$file: differs from Tiled's own save of it (run tools/convert-maps.sh $file):"
        diff "$file" "$saved" | head -n 10 || true
        status=1
    fi
    rm -f "$saved"
    [[ $file == *.tmj ]] || continue
    maps+=("$file")
    name=${file#assets/maps/}
    name=${name%.tmj}
    mkdir -p "$(dirname "$overviews/$name.png")"
    # The overview shows the things a level keeps hidden until their time too (the sign
    # platform, the lever): it draws a copy, beside the map, with everything shown.
    shown="$(dirname "$file")/.overview.$(basename "$file")"
    sed 's/"visible":false/"visible":true/' "$file" >"$shown"
    QT_QPA_PLATFORM=offscreen tmxrasterizer --no-smoothing "$shown" "$overviews/$name.png" 2>/dev/null ||
        { echo "$file: tmxrasterizer cannot draw it"; status=1; }
    rm -f "$shown"
done
relative=("${maps[@]#assets/}")
[ ${#relative[@]} -eq 0 ] || "$build/pawtrials-maps" check "${relative[@]}" || status=1
[ $status -eq 0 ] && echo "check-maps: ${#maps[@]} map(s) and their tilesets fine; overviews in $overviews"
exit $status
