#!/usr/bin/env bash
# Shared set-up for ./play and ./test: installs the Debian packages the game needs when any is
# missing (silent and quick when all are present), then configures a build folder.
#   scripts/setup.sh            install packages only
#   scripts/setup.sh DIR ARGS   also configure build folder DIR with extra CMake ARGS
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

PACKAGES=(
    cmake ninja-build g++ pkg-config
    libsqlite3-dev nlohmann-json3-dev libmuparser-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev fonts-dejavu-core
    libnotify-dev
    xvfb xauth python3 vorbis-tools
)

# One dpkg query for all packages; a package dpkg has never heard of prints nothing.
installed="$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${PACKAGES[@]}" 2>/dev/null |
    awk '$2 == "installed" { print $1 }' || true)"
missing=()
for p in "${PACKAGES[@]}"; do
    grep -qx "$p" <<<"$installed" || missing+=("$p")
done

if ((${#missing[@]})); then
    echo "setup: installing ${missing[*]}" >&2
    SUDO=()
    [[ "$(id -u)" == 0 ]] || SUDO=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${SUDO[@]}" apt-get update -qq >/dev/null
    "${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

if (($# >= 1)); then
    dir="$1"
    shift
    if [[ ! -f "$ROOT/$dir/build.ninja" ]]; then
        cmake -S "$ROOT" -B "$ROOT/$dir" -G Ninja "$@" >/dev/null
    fi
fi
