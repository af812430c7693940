# Helpers of the scripts that compare a build's results of the bundled example
# with the x86-64 Linux build's (sourced; needs $root, the clone, $X64_DIR,
# the Linux build folder, and $work, a scratch folder).

# build_linux_brixtel: the x86-64 Linux `brixtel` to compare with, in
# $X64_DIR (scripts/test.sh has built it already; configured if it has not).
build_linux_brixtel() {
  if [ ! -f "$X64_DIR/CMakeCache.txt" ]; then
    cmake -S . -B "$X64_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  fi
  cmake --build "$X64_DIR" -j2 --target brixtel
}

# profile NAME PROGRAM... -- ARG...: `PROGRAM profile ARG...` in the folder
# $work/NAME (scratch files go to the current folder), leaving its result
# file there as result_collo.txt. The list folder is PROFILE_ROOT if set.
profile() {
  local dir="$work/$1"
  shift
  local program=()
  while [ "$1" != "--" ]; do program+=("$1"); shift; done
  shift
  mkdir -p "$dir"
  (cd "$dir" && "${program[@]}" profile --root "${PROFILE_ROOT:-$root/examples}" --out result "$@" >log.txt)
}
# The result file of a run without the lines that hold the run's time.
untimed() {
  grep -av -e '^ Process Time: ' -e '^Number of disk nodes per second, ' "$work/$1/result_collo.txt"
}
# The untimed result without the lines that name the input files and lists.
unnamed() { untimed "$1" | grep -av -e '^ Input File Name: ' -e '^  Reading: '; }
same_result() { cmp -s <(untimed "$1") <(untimed "$2"); }
# expect_same_result NAME OTHER WHAT: fails, showing the difference, unless
# the two runs' results are the same apart from the timing lines, which NAME's
# result must hold.
expect_same_result() {
  if ! same_result "$1" "$2"; then
    echo "$3: the results differ:"
    diff <(untimed "$1") <(untimed "$2") || true
    exit 1
  fi
  local timing_lines
  timing_lines="$(grep -ac -e '^ Process Time: ' -e '^Number of disk nodes per second, ' \
    "$work/$1/result_collo.txt" || true)"
  if [ "$timing_lines" -ne 2 ]; then
    echo "$3: the result lacks its two timing lines"
    exit 1
  fi
  echo "== $3: the results match"
}
# expect_same_unnamed NAME OTHER WHAT: as expect_same_result for runs given
# the files under other names (Windows paths): the lines naming them aside.
expect_same_unnamed() {
  if ! cmp -s <(unnamed "$1") <(unnamed "$2"); then
    echo "$3: the results differ:"
    diff <(unnamed "$1") <(unnamed "$2") || true
    exit 1
  fi
  echo "== $3: the results match apart from the file names"
}
