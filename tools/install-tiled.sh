#!/usr/bin/env bash
# Installs the map editor Tiled (Debian's "tiled", with tmxrasterizer) when it is missing.
set -euo pipefail
if ! command -v tiled >/dev/null || ! command -v tmxrasterizer >/dev/null; then
    echo "Installing: tiled"
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq tiled
fi
