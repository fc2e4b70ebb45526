#!/usr/bin/env bash
# Fails when a module includes a header of a module that may not be below it:
# platform -> net -> settings -> update -> chatui -> lobby -> app; Qt only in gui/ and platform/qt/.
# Inside app/ each feature folder includes only itself, common/ (the shared parts and the narrow
# interfaces between features) and frontend/ (what the front ends supply and see); only the files
# at the top of app/ (the main context, start-up) wire the features together.
set -u
src=${1:-$(dirname "$0")/../src}
order=(platform net settings update chatui lobby app)
status=0
for index in "${!order[@]}"; do
  module=${order[$index]}
  [ -d "$src/$module" ] || continue
  allowed=("${order[@]:0:$((index + 1))}")
  while IFS= read -r line; do
    file=${line%%:*}
    included=$(sed -E 's/.*#include *"([a-z]+)\/.*/\1/' <<<"$line")
    ok=0
    for name in "${allowed[@]}"; do [ "$included" = "$name" ] && ok=1; done
    if [ $ok -eq 0 ]; then
      echo "layering: $file includes $included/, which is not below $module/"
      status=1
    fi
  done < <(grep -rnE '#include *"[a-z]+/' "$src/$module" --include='*.h' --include='*.cpp' | grep -v "^$src/$module/qt/")
  if grep -rlE '#include *<Q' "$src/$module" --include='*.h' --include='*.cpp' | grep -qv "/qt/"; then
    echo "layering: $module/ includes Qt"
    status=1
  fi
done
if [ -d "$src/app" ]; then
  for folder in "$src"/app/*/; do
    feature=$(basename "$folder")
    allowed="$feature|common|frontend"
    [ "$feature" = common ] && allowed=common
    [ "$feature" = frontend ] && allowed="frontend|common"
    bad=$(grep -rnE '#include *"app/' "$folder" --include='*.h' --include='*.cpp' |
          grep -vE "#include *\"app/($allowed)/" || true)
    if [ -n "$bad" ]; then
      echo "layering: app/$feature/ reaches another feature other than through app/common/:"
      echo "$bad"
      status=1
    fi
  done
fi
uninstall_bad=$(grep -rhoE '#include *"[a-z]+/' "$src/uninstall" 2>/dev/null | grep -vE '"(platform|uninstall)/' || true)
if [ -n "$uninstall_bad" ]; then
  echo "layering: uninstall/ may only include platform/: $uninstall_bad"
  status=1
fi
[ $status -eq 0 ] && echo "layering: ok"
exit $status
