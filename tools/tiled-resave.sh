#!/usr/bin/env bash
# tools/tiled-resave.sh FILE: has Tiled save a map (.tmj) or tileset (.tsj) as it saves it
# itself, into .resave.NAME beside the file (Tiled writes paths relative to the folder it runs
# in, so it runs in the file's folder). On failure prints Tiled's complaint and exits 1.
set -euo pipefail
folder=$(dirname "$1")
name=$(basename "$1")
kind=map
[[ $name == *.tsj ]] && kind=tileset
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! (cd "$folder" && QT_QPA_PLATFORM=offscreen tiled "--export-$kind" json "$name" ".resave.$name") >"$log" 2>&1; then
    rm -f "$folder/.resave.$name"
    echo "$1: Tiled cannot read it:" >&2
    grep -v XDG_RUNTIME_DIR "$log" >&2 || true
    exit 1
fi
