#!/usr/bin/env bash
# Builds Tavlo, installs it into .demo/Tavlo (menu entries in .demo/data/applications, the
# registry in .demo/registry.reg), and starts the local chat server with a few demo users, then opens the best
# front end that this build has: the desktop window (tavlo), else the line-mode client
# (tavlo-cli); with neither, the server runs in the foreground with its operator console on
# standard input. The demo registry stores the demo account "demo1" (password "tavlo1", kept
# encoded as the client keeps it) in the first nickname slot, so the client logs in at once; the
# nickname dialog changes it.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
demo="$root/.demo"
prefix="$demo/Tavlo"

scripts/bootstrap.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"${TAVLO_JOBS:-2}"

mkdir -p "$demo/config" "$demo/runtime"
chmod 700 "$demo/runtime"
export TAVLO_REGISTRY="$demo/registry.reg"
export XDG_RUNTIME_DIR="$demo/runtime"
export XDG_DATA_HOME="$demo/data"
if [ ! -f "$TAVLO_REGISTRY" ]; then
  cat > "$TAVLO_REGISTRY" <<REG
Windows Registry Editor Version 5.00

[HKEY_CLASSES_ROOT\\Tavlo\\LastSel]
@="0"

[HKEY_CLASSES_ROOT\\Tavlo\\Nick1\\Nick]
@="demo1"

[HKEY_CLASSES_ROOT\\Tavlo\\Nick1\\Pass]
@="0azawGaa"
REG
fi
scripts/install.sh build "$prefix"

server=("$prefix/tavlo-chatd" --listen 127.0.0.1 --port 4000 --config tools/chatd/demo.conf --demo-bots)
if [ -x "$prefix/tavlo" ] || [ -x "$prefix/tavlo-cli" ]; then
  "${server[@]}" 2>"$demo/chatd.log" </dev/null &
  server_pid=$!
  trap 'kill $server_pid 2>/dev/null || true' EXIT
  if [ -x "$prefix/tavlo" ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
    "$prefix/tavlo"
  else
    "$prefix/tavlo-cli"
  fi
else
  echo "No client front end is built yet: running the chat server on 127.0.0.1:4000 with demo users."
  echo "Type 'help' for the operator console; Ctrl-C stops it."
  exec "${server[@]}"
fi
