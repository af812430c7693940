#!/usr/bin/env bash
# Peak memory and time of a `--utf8` run over one UTF-16 file: the memory
# benchmark's one-file corpus of TEXT_MB megabytes, written for the run and
# converted with iconv (little-endian with its mark, twice the bytes), then
# removed. With BEFORE naming another brixtel, both are run in turn, ROUNDS
# times each.
# Usage: [BRIXTEL=...] [BEFORE=...] [ROUNDS=n] bash bench/memory/utf16.sh [TEXT_MB]
set -euo pipefail
cd "$(dirname "$0")/../.."
TEXT_MB=${1:-512}
ROUNDS=${ROUNDS:-1}
OUT=build-memory

. bench/release_brixtel.sh
release_brixtel "$OUT"

dir="$OUT/utf16"
rm -rf "$dir"
trap 'rm -rf "$dir"' EXIT
python3 bench/memory/make_corpus.py "$dir" "$TEXT_MB" 1
mkdir -p "$dir/u16" "$dir/work"
iconv -f UTF-8 -t UTF-16 "$dir/corpus-1/part000.txt" >"$dir/u16/part000.txt"
rm -rf "$dir/corpus-1"
mb=$(du -sm "$dir/u16" | cut -f1)

# profile LABEL BINARY: one run; prints a table row.
profile() {
  local work="$dir/work"
  rm -rf "$work" && mkdir -p "$work"
  (cd "$work" && /usr/bin/time -f "%M %e %U %S" -o ../time.txt "$2" profile --utf8 --root "$PWD/../root" \
     --lists 1 --off 2 --off 3 --sort freq --out result "$PWD/../u16/part000.txt" >log.txt)
  read -r rss_kb seconds user sys <"$dir/time.txt"
  read -r tokens types < <(grep -a -m1 '^Total ' "$work/result_collo.txt" | awk '{print $2, $3}')
  grep -av -e '^ Process Time: ' -e '^Number of disk nodes per second, ' "$work/result_collo.txt" >"$dir/result-$1.txt"
  echo "| $1 | $mb | $((rss_kb / 1024)) | $seconds | $(awk "BEGIN { print $user + $sys }") | $tokens | $types |"
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "| brixtel | UTF-16 MB | peak RSS (MB) | seconds | CPU s | tokens found | types found |"
echo "|---|---|---|---|---|---|---|"
label=brixtel
if [ -n "${BEFORE:-}" ]; then label=after; fi
for _ in $(seq "$ROUNDS"); do
  if [ -n "${BEFORE:-}" ]; then profile before "$BEFORE"; fi
  profile "$label" "$BRIXTEL"
done
if [ -n "${BEFORE:-}" ]; then
  if cmp -s "$dir/result-before.txt" "$dir/result-after.txt"; then
    echo "results identical but for their timing lines"
  else
    echo "RESULTS DIFFER"
  fi
fi
