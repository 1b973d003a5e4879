#!/usr/bin/env bash
# Installs what the web build needs and builds its libraries for WebAssembly, once; later runs
# are quick and silent.
#   scripts/web/setup-web.sh           install packages, fetch and build the libraries
#   scripts/web/setup-web.sh --check   exit 0 when the web tools are installed, else 1
#
# Packages: Debian's emscripten (the compiler), chromium (the browser tests), dpkg-dev (for
# apt-get source) and nodejs/npm. The libraries (SDL2, SDL2_image, SDL2_ttf with FreeType,
# SDL2_mixer, muparser, SQLite) are built from Debian's own source packages, fetched with
# apt-get source into build/web-deps/src and installed into build/web-deps/prefix; emscripten's
# own port downloads are never used. The browser tests' node modules come from the committed
# package.json and package-lock.json in tests/web (no browser is downloaded).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
DEPS="$ROOT/build/web-deps"
PACKAGES=(emscripten chromium dpkg-dev nodejs npm fonts-dejavu-core)
SOURCES_FILE=/etc/apt/sources.list.d/smokestack-deb-src.sources

SUDO=()
[[ "$(id -u)" == 0 ]] || SUDO=(sudo)

missing_packages() {
    local installed
    installed="$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${PACKAGES[@]}" 2>/dev/null |
        awk '$2 == "installed" { print $1 }' || true)"
    for p in "${PACKAGES[@]}"; do
        # node and npm may come from elsewhere than Debian's packages: what counts is that they run.
        if [[ "$p" == nodejs && -x "$(command -v node)" ]] || [[ "$p" == npm && -x "$(command -v npm)" ]]; then
            continue
        fi
        grep -qx "$p" <<<"$installed" || echo "$p"
    done
}

if [[ "${1:-}" == --check ]]; then
    [[ -z "$(missing_packages)" ]]
    exit
fi

mapfile -t missing < <(missing_packages)
if ((${#missing[@]})); then
    echo "setup-web: installing ${missing[*]}" >&2
    export DEBIAN_FRONTEND=noninteractive
    "${SUDO[@]}" apt-get update -qq >/dev/null
    "${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Source entries beside the machine's Debian entries: the same addresses, suites, components and
# signing key, as deb-src.
write_source_entries() {
    local out=""
    for f in /etc/apt/sources.list.d/*.sources; do
        [[ -f "$f" && "$f" != "$SOURCES_FILE" ]] || continue
        out+="$(awk '
            function flush() {
                if (isdeb && uri ~ /\/debian(-security)?\/?$/) {
                    print "Types: deb-src"; print "URIs: " uri; print "Suites: " suites
                    print "Components: " comps
                    if (key != "") print "Signed-By: " key
                    print ""
                }
                isdeb = 0; uri = suites = comps = key = ""
            }
            /^[ \t]*$/ { flush(); next }
            /^#/ { next }
            /^Types:/ { isdeb = ($0 ~ /[ \t]deb([ \t]|$)/) }
            /^URIs:/ { uri = $2 }
            /^Suites:/ { sub(/^Suites:[ \t]*/, ""); suites = $0 }
            /^Components:/ { sub(/^Components:[ \t]*/, ""); comps = $0 }
            /^Signed-By:/ { key = $2 }
            END { flush() }' "$f")"$'\n'
    done
    if [[ -f /etc/apt/sources.list ]]; then
        out+="$(awk '$1 == "deb" && $0 ~ /\/debian(-security)?\/? / {
            $1 = "deb-src"; print }' /etc/apt/sources.list)"$'\n'
    fi
    printf '%s' "$out"
}

DEB_SRC_PACKAGES=(libsdl2 libsdl2-image freetype libsdl2-ttf libsdl2-mixer muparser sqlite3)

fetch_sources() {
    mkdir -p "$DEPS/src"
    local need=()
    for p in "${DEB_SRC_PACKAGES[@]}"; do
        [[ -f "$DEPS/src/.fetched-$p" ]] || need+=("$p")
    done
    ((${#need[@]})) || return 0
    local entries
    entries="$(write_source_entries)"
    if [[ -z "${entries//[$'\n ']/}" ]]; then
        echo "setup-web: no Debian entry found in /etc/apt to add source entries beside" >&2
        exit 1
    fi
    if [[ ! -f "$SOURCES_FILE" ]] || [[ "$(cat "$SOURCES_FILE")" != "$entries" ]]; then
        printf '%s' "$entries" | "${SUDO[@]}" tee "$SOURCES_FILE" >/dev/null
        "${SUDO[@]}" apt-get update -qq >/dev/null
    fi
    for p in "${need[@]}"; do
        echo "setup-web: fetching the source of $p" >&2
        (cd "$DEPS/src" && apt-get source -qq --only-source "$p" >"$DEPS/src/.fetch-$p.log" 2>&1) || {
            # An index older than the source entries: read it again once.
            "${SUDO[@]}" apt-get update -qq >/dev/null
            (cd "$DEPS/src" && apt-get source -qq --only-source "$p" >"$DEPS/src/.fetch-$p.log" 2>&1)
        } || { cat "$DEPS/src/.fetch-$p.log" >&2; exit 1; }
        touch "$DEPS/src/.fetched-$p"
    done
}

fetch_sources
"$ROOT/scripts/web/build-deps.sh"

# The browser tests' driver: puppeteer-core only (it downloads no browser).
if [[ ! -d "$ROOT/tests/web/node_modules/puppeteer-core" ]] ||
    [[ "$ROOT/tests/web/package-lock.json" -nt "$ROOT/tests/web/node_modules/.package-lock.json" ]]; then
    echo "setup-web: installing the browser tests' node modules" >&2
    (cd "$ROOT/tests/web" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error >/dev/null)
fi
