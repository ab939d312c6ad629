#!/usr/bin/env bash
# Builds the Debian package from build/ (or BUILD_DIR) into BUILD_DIR/package/ and checks it the
# way Debian does: lintian on the package, desktop-file-validate on the menu entry, appstreamcli
# on the metainfo; then its file list, and that apt could install it with its libraries.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh lintian desktop-file-utils appstream dpkg-dev fakeroot
build_dir=${BUILD_DIR:-build}
[ -f "$build_dir/CMakeCache.txt" ] || tools/build.sh
cmake --build "$build_dir"
rm -f "$build_dir"/package/pawtrials_*.deb
(cd "$build_dir" && cpack -G DEB >/dev/null)
deb=$(echo "$build_dir"/package/pawtrials_*.deb)

lintian --fail-on error,warning "$deb"
desktop-file-validate "$build_dir"/packaging/*.desktop
appstreamcli validate --no-net "$build_dir"/packaging/*.metainfo.xml

files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for wanted in ./usr/games/pawtrials ./usr/share/pawtrials/scenes/Menu.json \
    ./usr/share/pawtrials/sprites/hero_cat.png ./usr/share/pawtrials/sounds/ \
    ./usr/share/applications/org.pawtrials.pawtrials.desktop \
    ./usr/share/icons/hicolor/16x16/apps/org.pawtrials.pawtrials.png \
    ./usr/share/icons/hicolor/256x256/apps/org.pawtrials.pawtrials.png \
    ./usr/share/metainfo/org.pawtrials.pawtrials.metainfo.xml \
    ./usr/share/man/man6/pawtrials.6.gz ./usr/share/doc/pawtrials/copyright; do
    grep -qxF "$wanted" <<<"$files" || { echo "the package has no $wanted" >&2; exit 1; }
done
apt-get install --simulate --quiet "./$deb" >/dev/null
echo "$deb: checked"
