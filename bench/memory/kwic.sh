#!/usr/bin/env bash
# The cost of --kwic on one very long line: peak memory and time of a run over
# one file of one TOTAL_MB line, with and without --kwic, as bytes and with
# --utf8, side by side in one go and pinned to two cores (CORES, default 0,1).
# Usage: bash bench/memory/kwic.sh [TOTAL_MB]
#        BEFORE=/path/to/older/brixtel bash bench/memory/kwic.sh 128   # that one too
#        HITS=1 bash bench/memory/kwic.sh   # --hits-per-type 1 (default: the program's 50)
#
# The corpus is the one-line shape of bench/memory/run.sh (make_corpus.py),
# kept in build-memory/ between runs; the Release `brixtel` is built as there
# (or taken from $BRIXTEL). The table is also kept in build-memory/kwic.md.
set -euo pipefail
cd "$(dirname "$0")/../.."
TOTAL_MB=${1:-1024}
CORES=${CORES:-0,1}
OUT=build-memory

. bench/release_brixtel.sh
release_brixtel "$OUT"

dir="$OUT/kwic-line-$TOTAL_MB"
if [ ! -d "$dir" ]; then
  python3 bench/memory/make_corpus.py "$dir" "$TOTAL_MB" 1 one-line
fi
corpus=$PWD/$dir/corpus-1
root=$PWD/$dir/root

# profile LABEL PROGRAM ARGS...: one run in a fresh work folder.
profile() {
  local label=$1 program=$2
  shift 2
  local work="$OUT/kwic-work"
  rm -rf "$work"
  mkdir -p "$work"
  (cd "$work" && taskset -c "$CORES" /usr/bin/time -f "%M %e" -o ../kwic-time.txt "$program" profile \
     --root "$root" --lists 1 --off 2 --off 3 --out result "$@" "$corpus"/*.txt >log.txt)
  read -r rss_kb seconds <"$OUT/kwic-time.txt"
  local rows=-
  [ -f "$work/kwic.tsv" ] && rows=$(($(wc -l <"$work/kwic.tsv") - 1))
  echo "| $label | $((rss_kb / 1024)) | $seconds | $rows |" >>"$OUT/kwic.md"
}

{
  echo "1 file of one $TOTAL_MB MB line, --hits-per-type ${HITS:-50}, pinned to cores $CORES; load average: $(cut -d' ' -f1-3 /proc/loadavg)"
  echo
  echo "| run | peak RSS (MB) | seconds | kwic rows |"
  echo "|---|---|---|---|"
} >"$OUT/kwic.md"
for text in "" "--utf8"; do
  profile "${text:-bytes}, without --kwic" "$BRIXTEL" $text
  profile "${text:-bytes}, --kwic" "$BRIXTEL" $text --kwic kwic.tsv ${HITS:+--hits-per-type $HITS}
  if [ -n "${BEFORE:-}" ]; then
    profile "before, ${text:-bytes}, --kwic" "$BEFORE" $text --kwic kwic.tsv ${HITS:+--hits-per-type $HITS}
  fi
done
cat "$OUT/kwic.md"
