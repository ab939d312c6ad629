#!/usr/bin/env bash
# Brings maps and tilesets up to today's layout (by default every one under assets/maps): typed
# points become tile objects of the objects tileset, properties take the names the project
# gives them, pictures point at the editor's art (build/pawtrials-maps convert), and then
# Tiled itself saves each file, so the files stand as a designer's save in Tiled leaves them.
# Running it again changes nothing. Installs Tiled (Debian's "tiled") when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
tools/install-tiled.sh
[ -x "$build/pawtrials-maps" ] || BUILD_DIR="$build" tools/build.sh
files=("$@")
if [ ${#files[@]} -eq 0 ]; then
    while IFS= read -r -d '' file; do files+=("$file"); done < <(find assets/maps -path assets/maps/art -prune -o \( -name '*.tmj' -o -name '*.tsj' \) -print0 | sort -z)
fi
# Tiled counts a tileset's tiles from its picture: the editor's art must be there first.
"$build/pawtrials-maps" art assets/maps
"$build/pawtrials-maps" convert "${files[@]}"
for file in "${files[@]}"; do
    tools/tiled-resave.sh "$file"
    mv "$(dirname "$file")/.resave.$(basename "$file")" "$file"
done
echo "convert-maps: ${#files[@]} file(s) in today's layout"
