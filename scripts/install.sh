#!/usr/bin/env bash
# The installation step: copies a built tree into its application folder, then enters Tavlo in
# the registry ($TAVLO_REGISTRY, else the user's own), puts its menu entries into the menu folder
# and writes the installation log from which the uninstaller `uninsttv` removes it again.
#
#   scripts/install.sh BUILD_FOLDER APPLICATION_FOLDER [MENU_FOLDER]
#
# MENU_FOLDER defaults to Quorvane/Tavlo in the user's applications folder.
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: scripts/install.sh BUILD_FOLDER APPLICATION_FOLDER [MENU_FOLDER]" >&2
  exit 2
fi
build=$(realpath "$1")
prefix=$(realpath -m "$2")
menu=$(realpath -m "${3:-${XDG_DATA_HOME:-$HOME/.local/share}/applications/Quorvane/Tavlo}")

cmake --install "$build" --prefix "$prefix" --strip >/dev/null
program="$prefix/tavlo"
[ -x "$program" ] || program="$prefix/tavlo-cli"
"$build/tools/setup/installer/tavlo-setup" --manifest "$build/install_manifest.txt" \
  --install-path "$program" --menu-folder "$menu"
