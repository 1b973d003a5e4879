#!/usr/bin/env bash
# Builds the web version into build/web/site (installing the tools and building the libraries
# first when needed, see setup-web.sh), incrementally.
#   scripts/web/build-web.sh [CMAKE_ARGS...]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
BUILD="$ROOT/build/web"

"$ROOT/scripts/setup.sh"
"$ROOT/scripts/web/setup-web.sh"
# Debian's emscripten runs its JavaScript tools with the node modules of Debian's packages.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
if [[ ! -f "$BUILD/build.ninja" ]]; then
    emcmake cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
fi
cmake --build "$BUILD" -j "$(nproc)"
test -f "$BUILD/site/smokestack.wasm"
