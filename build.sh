#!/usr/bin/env bash
# Sets up everything TARNEL88 needs on Debian 12, builds it, then either
# starts it (./build.sh run [program] [q7]) or runs every test (./build.sh test).
set -euo pipefail
cd "$(dirname "$0")"

packages="g++ cmake make pkg-config python3 liballegro4-dev libasound2-dev libgtest-dev xvfb xauth xdotool tmux gforth clang clang-format libmeshoptimizer-dev povray view3dscene assimp-utils evolver-nox"
missing=()
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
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
    ;;
  *)
    echo "usage: ./build.sh run [program] [q7] | ./build.sh test" >&2
    exit 2
    ;;
esac
