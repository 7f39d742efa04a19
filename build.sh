#!/usr/bin/env bash
# Sets up everything TARNEL88 needs on Debian 12, builds it, then either
# starts it (./build.sh run [program] [q7]), runs every test (./build.sh test)
# or runs the fuzz targets for a while (./build.sh fuzz [seconds each]).
set -euo pipefail
cd "$(dirname "$0")"

packages="g++ cmake make pkg-config python3 liballegro4-dev libasound2-dev libgtest-dev xvfb xauth xdotool tmux gforth clang clang-format libmeshoptimizer-dev libclang-rt-14-dev povray view3dscene assimp-utils evolver-nox"
missing=()
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# node and npm run the triangulation benchmark's peer (bench/). Some nodejs
# packages carry npm themselves and conflict with Debian's: ask for the
# packages only when a command is missing.
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  missing+=(nodejs npm)
fi
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
fi

jobs=$(nproc)
build() {  # build DIR [cmake options]
  local dir=$1
  shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

# Runs every fuzz target of tests/fuzz at once for $1 seconds each, on the
# clang build with AddressSanitizer and UBSan. New corpus entries stay in
# build-fuzz/corpus; any crash is kept under tests/fuzz/crashes/ and makes
# the run fail.
fuzz() {
  local seconds=$1
  build build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DTARNEL88_FUZZ=ON
  mkdir -p tests/fuzz/crashes
  local targets="interpreter tri_files numbers file_readers pictures"
  local t pids=()
  touch build-fuzz/fuzz.stamp
  for t in $targets; do
    mkdir -p "build-fuzz/corpus/$t"
    ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1 \
      UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      "build-fuzz/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
      -fork=1 -ignore_timeouts=1 -ignore_ooms=1 \
      -detect_leaks=0 -print_final_stats=1 -dict="$PWD/tests/fuzz/$t.dict" \
      -artifact_prefix="$PWD/tests/fuzz/crashes/$t-" \
      "$PWD/build-fuzz/corpus/$t" "$PWD/tests/fuzz/corpus/$t" >"build-fuzz/fuzz_$t.log" 2>&1 &
    pids+=($!)
  done
  local failed=0 i=0 clean=0 found=0
  for t in $targets; do
    local status=0
    wait "${pids[$i]}" || status=$?
    i=$((i + 1))
    # A program that runs past the time limit is no fault (programs may
    # loop for ever); those inputs are kept as timeout-* files all the same.
    local runs timeouts
    runs=$(sed -n 's/^#\([0-9]*\): cov:.*/\1/p' "build-fuzz/fuzz_$t.log" | tail -1)
    timeouts=$(find tests/fuzz/crashes -name "$t-timeout-*" -newer build-fuzz/fuzz.stamp | wc -l)
    # libFuzzer ends with 70 when its last input ran past the time limit.
    if [ "$status" -eq 0 ] || [ "$status" -eq 70 ]; then
      echo "fuzz $t: ${runs:-?} inputs in ${seconds} s, nothing found (${timeouts} past the time limit)"
      clean=$((clean + 1))
    else
      echo "fuzz $t: FOUND a fault after ${runs:-?} inputs (build-fuzz/fuzz_$t.log):"
      grep -E "ERROR|FUZZ INVARIANT|runtime error|Test unit written" "build-fuzz/fuzz_$t.log" | head -5
      failed=1
      found=$((found + 1))
    fi
  done
  echo "fuzz: $clean passed, $found failed"
  return "$failed"
}

case "${1:-run}" in
  run)
    shift || true
    build build
    exec build/tarnel88 "$@"
    ;;
  test)
    build build
    ctest --test-dir build -j "$jobs" --output-on-failure
    # The same tests again with AddressSanitizer and UBSan.
    build build-asan -DTARNEL88_SANITIZE=ON
    ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      ctest --test-dir build-asan -j "$jobs" --output-on-failure
    # Each fuzz target for a short while, so that every run exercises them.
    fuzz 20
    ;;
  fuzz)
    fuzz "${2:-60}"
    ;;
  *)
    echo "usage: ./build.sh run [program] [q7] | ./build.sh test | ./build.sh fuzz [seconds]" >&2
    exit 2
    ;;
esac
