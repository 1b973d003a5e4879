#!/usr/bin/env bash
# Timed windowed run at 540x960 with SDL's software renderer: 100 world sprites under a popup of
# 200 labels. Prints the time from start to the first drawn frame and the frame times.
# Runs under Xvfb when there is no display.
#   bench/window_bench.sh [BUILD_DIR] [-- bench options, e.g. --frames 1200]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="build/release"
if (($#)) && [[ "$1" != --* ]]; then
    BUILD="$1"
    shift
fi
[[ "${1:-}" == "--" ]] && shift
RUNS="${RUNS:-3}"

"$ROOT/scripts/setup.sh" "$BUILD" -DCMAKE_BUILD_TYPE=Release
cmake --build "$ROOT/$BUILD" --target smokestack_window_bench | grep -v '^ninja: no work to do' || true

export SDL_RENDER_DRIVER=software
run() {
    if [[ -n "${DISPLAY:-}" ]]; then
        "$ROOT/$BUILD/smokestack_window_bench" "$@"
    else
        xvfb-run -a -s "-screen 0 1280x1024x24" "$ROOT/$BUILD/smokestack_window_bench" "$@"
    fi
}
for ((i = 1; i <= RUNS; i++)); do
    echo "--- run $i of $RUNS"
    run "$@"
done
