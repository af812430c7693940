#!/usr/bin/env bash
# Fails when a source file includes a file of a higher layer. Folders of src/
# are the layers, lowest first; folders on one line share a layer and may
# include each other.
set -euo pipefail
cd "$(dirname "$0")/.."

layers=(
  "io"
  "core"
  "store scan figures ngrams"
  "run"
  "baselists report tools tables candidates forms"
  "engine"
  "cli gui"
)

declare -A rank
for i in "${!layers[@]}"; do
  for folder in ${layers[$i]}; do rank[$folder]=$i; done
done

status=0
for dir in src/*/; do
  folder=$(basename "$dir")
  if [ -z "${rank[$folder]+x}" ]; then
    echo "src/$folder is in no layer: add it to scripts/check-layers.sh" >&2
    status=1
  fi
done

while IFS=: read -r file line text; do
  from=${file#src/}; from=${from%%/*}
  target=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)".*/\1/' <<<"$text")
  to=${target%%/*}
  [ "$to" = "$target" ] && continue  # a file of the same folder
  [ -z "${rank[$to]+x}" ] && continue  # not one of ours
  if [ "${rank[$to]}" -gt "${rank[$from]}" ]; then
    echo "$file:$line: $from (layer ${rank[$from]}) includes $target (layer ${rank[$to]})" >&2
    status=1
  fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' src --include='*.h' --include='*.cpp')

if [ "$status" -eq 0 ]; then echo "includes follow the layers: ${layers[*]}"; fi
exit "$status"
