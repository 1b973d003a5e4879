#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer), replays every committed corpus, then runs each target for
# SECONDS (default 60) from its corpus. Exits non-zero when any input crashes; the input is
# kept under build/fuzz/artifacts/.
#   scripts/fuzz.sh [SECONDS]
#   scripts/fuzz.sh --check     says whether the tools are here (exit 0) or not (exit 1)
set -uo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build/fuzz"

have_tools() {
    command -v clang++ >/dev/null 2>&1 || return 1
    # libFuzzer's runtime (Debian's libclang-rt-*-dev).
    local rt
    rt="$(clang++ -print-resource-dir 2>/dev/null)/lib/linux/libclang_rt.fuzzer-x86_64.a"
    [[ -f "$rt" ]]
}

if [[ "${1:-}" == "--check" ]]; then
    have_tools
    exit $?
fi
if ! have_tools; then
    echo "fuzz: clang with libFuzzer is not installed (packages clang and libclang-rt-14-dev)" >&2
    exit 2
fi
SECONDS_EACH="${1:-60}"

if [[ ! -f "$BUILD/build.ninja" ]]; then
    CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DSMOKESTACK_FUZZ=ON -DSMOKESTACK_WERROR=ON >/dev/null ||
        exit 1
fi
cmake --build "$BUILD" -j "$(nproc)" | grep -v '^ninja: no work to do' || exit 1

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
status=0
mkdir -p "$BUILD/artifacts"
for target in "$ROOT"/fuzz/*Fuzz.cpp; do
    name="$(basename "$target" .cpp)"
    bin="$BUILD/fuzz/$name"
    corpus="$ROOT/fuzz/corpus/$name"
    work="$BUILD/work/$name"
    mkdir -p "$work"
    # Every committed input once, then new inputs for a while (they stay in the build folder).
    if ! "$bin" -runs=0 -rss_limit_mb=4096 -artifact_prefix="$BUILD/artifacts/$name-" \
        "$corpus" >"$BUILD/$name.replay.log" 2>&1; then
        echo "fuzz: $name crashed on its corpus (see $BUILD/$name.replay.log)" >&2
        status=1
        continue
    fi
    if "$bin" -max_total_time="$SECONDS_EACH" -timeout=20 -rss_limit_mb=4096 \
        -artifact_prefix="$BUILD/artifacts/$name-" "$work" "$corpus" >"$BUILD/$name.log" 2>&1; then
        execs="$(grep -oE '#[0-9]+' "$BUILD/$name.log" | tail -1)"
        echo "fuzz: $name ok (corpus replayed, ${SECONDS_EACH} s, ${execs:-?} runs)"
    else
        echo "fuzz: $name FAILED (see $BUILD/$name.log and $BUILD/artifacts/)" >&2
        status=1
    fi
done
exit $status
