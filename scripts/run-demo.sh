#!/usr/bin/env bash
# Builds Tavlo, installs it into .demo/Tavlo (menu entries in .demo/data/applications, the
# registry in .demo/registry.reg) with placeholders of the three games beside it, and starts the local chat server with a few demo users, then opens the best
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

# The three games as installed products, each in its own folder beside Tavlo with a placeholder
# program (tools/demogames), and Ironvale with its expansion archive. Version 1.0 is what the
# demo server's version table (tools/chatd/demo.conf) confirms without an update. A record
# already in the registry is left as it is.
reg_text() { printf '%s' "$1" | sed 's/[\\"]/\\&/g'; }
for game in "Ironvale 1020 ironvale" "Duskfall 1008 duskfall" "Larkspur 1001 larkspur"; do
  read -r name sku program <<<"$game"
  mkdir -p "$demo/$name"
  install -m 755 tools/demogames/placeholder-game "$demo/$name/$program"
  key="HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorvane\\$name"
  if ! grep -qiF "[$key]" "$TAVLO_REGISTRY"; then
    printf '\n[%s]\n"Name"="%s"\n"SKU"=dword:%08x\n"Version"=dword:%08x\n"InstallPath"="%s"\n' \
      "$key" "$name" "$sku" $((1 << 16)) "$(reg_text "$demo/$name/$program")" >>"$TAVLO_REGISTRY"
  fi
done
install -m 644 tools/demogames/xp-001.pak "$demo/Ironvale/xp-001.pak"
# Duskfall has its Farhold expansion installed, which its record tells with a dword value (added
# to a record from an earlier run too), and one scenario file of the demo's own in its folder.
if ! grep -qF '"FarholdInstalled"=' "$TAVLO_REGISTRY"; then
  printf '\n[%s]\n"FarholdInstalled"=dword:%08x\n' 'HKEY_LOCAL_MACHINE\SOFTWARE\Quorvane\Duskfall' 1 >>"$TAVLO_REGISTRY"
fi
install -m 644 tools/demogames/gullwing-estuary.mpr "$demo/Duskfall/gullwing-estuary.mpr"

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
