#!/usr/bin/env bash
# Installs the build into a fresh prefix and plays the installed game headless from another
# folder, with the checkout (source and build folders) hidden: it must need nothing but what it
# installed. Usage: installed-game.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$(realpath "$1")
build_dir=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build_dir" --prefix "$prefix" >"$work/install.log"

fail() { echo "FAIL: $*" >&2; exit 1; }
for file in bin/pawtrials share/pawtrials/scenes/Menu.json share/pawtrials/sprites/hero_cat.png \
    share/pawtrials/streaming/game.dat share/applications/org.pawtrials.pawtrials.desktop \
    share/metainfo/org.pawtrials.pawtrials.metainfo.xml share/man/man6/pawtrials.6.gz \
    share/pawtrials/icons/window.png share/pawtrials/screenshots/meadow.png; do
    [ -f "$prefix/$file" ] || fail "the install has no $file"
done
for size in 16 24 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/org.pawtrials.pawtrials.png
    [ -f "$icon" ] || fail "no ${size}px icon"
done
if strings "$prefix/bin/pawtrials" | grep -F -e "$source_dir" -e "$build_dir"; then
    fail "the installed program names a folder of the checkout (above)"
fi

# The checkout is hidden behind an empty folder in a private mount namespace.
hide=("$source_dir")
case "$build_dir/" in "$source_dir"/*) ;; *) hide+=("$build_dir") ;; esac
if ! unshare --map-root-user --mount true 2>/dev/null; then
    echo "SKIP: no private mount namespace here (unshare), so the checkout cannot be hidden"
    exit 77
fi
mkdir -p "$work/elsewhere" "$work/data"
cat >"$work/play.sh" <<PLAY
set -e
for folder in ${hide[*]}; do mount -t tmpfs none "\$folder"; done
[ -z "\$(ls -A "$source_dir")" ] || { echo "the checkout is still visible"; exit 1; }
cd "$work/elsewhere"
"$prefix/bin/pawtrials" --version
"$prefix/bin/pawtrials" --headless --scene Menu --frames 30 --data-dir "$work/data" --log menu.log
"$prefix/bin/pawtrials" --headless --scene 1 --frames 120 --data-dir "$work/data" --log level.log \
    --screenshot level1.png --at 120
PLAY
unshare --map-root-user --mount bash "$work/play.sh" || fail "the installed game did not run"
[ -s "$work/elsewhere/level1.png" ] || fail "no picture of level 1"
grep -q "Data Loaded" "$work/elsewhere/level.log" || fail "level 1 did not load the save"
echo "The installed game ran the menu and level 1 from $work/elsewhere"
