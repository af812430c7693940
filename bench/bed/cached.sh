# Sourced by the benchmark scripts. cached SCRIPT ARGS...: runs
# "SCRIPT ARGS..." into the folders ARGS unless they were made by this very
# version of SCRIPT; the stamp file in $BED holds the script's checksum.
cached() {
  local script=$1 stamp=$BED/$(basename "$1" .py).stamp
  shift
  local sum
  sum=$(sha256sum "$script" | cut -d' ' -f1)
  if [ "$(cat "$stamp" 2>/dev/null)" != "$sum" ]; then
    rm -rf "$@" "$stamp"
    /usr/bin/python3 "$script" "$@"
    echo "$sum" > "$stamp"
  fi
}
