#!/usr/bin/env bash
# Builds the web build's libraries for WebAssembly with Debian's emscripten, from the Debian
# source packages that scripts/web/setup-web.sh fetched into build/web-deps/src, and installs
# them into build/web-deps/prefix. Each library is built once: a stamp named after its recipe
# marks it done, so an edit of a recipe rebuilds that library only.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
DEPS="$ROOT/build/web-deps"
SRC="$DEPS/src"
PREFIX="$DEPS/prefix"
WORK="$DEPS/build"
JOBS="$(nproc)"
LOGS="$DEPS/logs"
mkdir -p "$PREFIX" "$WORK" "$LOGS"
# Debian's emscripten runs its JavaScript tools with the node modules of Debian's packages.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

# Release code (the build type's -O3), the same exception model as the game (muparser throws),
# no threads. No optimisation flags in CFLAGS: the configure checks would link every test
# program optimised, which takes them several times as long.
unset CFLAGS LDFLAGS
export CXXFLAGS="-fexceptions"

source_dir() {  # the unpacked folder of a Debian source package
    local dir
    dir="$(find "$SRC" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | sort | tail -1)"
    [[ -n "$dir" ]] || { echo "build-deps: no source of $1 in $SRC (run scripts/web/setup-web.sh)" >&2; exit 1; }
    echo "$dir"
}

# build NAME: runs the recipe (the function NAME) once per version of it, of the shared steps and
# flags and of the source folder, with its output in a log that is shown when it fails.
build() {
    local name="$1"
    local recipe
    recipe="$( (declare -f "$name" cmake_lib source_dir; echo "$CXXFLAGS"
                ls -d "$SRC"/*/ 2>/dev/null) | sha1sum | cut -c1-12)"
    local stamp="$PREFIX/.built-$name-$recipe"
    [[ -f "$stamp" ]] && return 0
    echo "build-deps: building $name for the web (once; log in ${LOGS#"$ROOT"/}/$name.log)" >&2
    if ! ("$name") >"$LOGS/$name.log" 2>&1; then
        tail -40 "$LOGS/$name.log" >&2
        echo "build-deps: building $name failed" >&2
        exit 1
    fi
    rm -f "$PREFIX/.built-$name-"*
    touch "$stamp"
}

cmake_lib() {  # cmake_lib NAME SOURCE_DIR CMAKE_ARGS...
    local name="$1" dir="$2"
    shift 2
    rm -rf "${WORK:?}/$name"
    emcmake cmake -S "$dir" -B "$WORK/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
        -DCMAKE_PREFIX_PATH="$PREFIX" -DBUILD_SHARED_LIBS=OFF \
        -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@"
    cmake --build "$WORK/$name" -j "$JOBS"
    cmake --install "$WORK/$name"
}

sdl2() {
    cmake_lib sdl2 "$(source_dir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
        -DSDL_THREADS=OFF
}

freetype() {
    cmake_lib freetype "$(source_dir freetype)" -DFT_DISABLE_ZLIB=TRUE -DFT_DISABLE_BZIP2=TRUE \
        -DFT_DISABLE_PNG=TRUE -DFT_DISABLE_HARFBUZZ=TRUE -DFT_DISABLE_BROTLI=TRUE
}

sdl2_image() {
    # SVG through its own renderer, PNG through stb_image (PNG saving through miniz).
    local off=()
    for f in AVIF GIF JPG JXL LBM PCX PNM QOI TGA TIF WEBP XCF XPM XV; do off+=("-DSDL2IMAGE_$f=OFF"); done
    cmake_lib sdl2_image "$(source_dir libsdl2-image)" -DSDL2_DIR="$PREFIX/lib/cmake/SDL2" \
        -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF \
        -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_BMP=ON "${off[@]}"
}

sdl2_ttf() {
    cmake_lib sdl2_ttf "$(source_dir libsdl2-ttf)" -DSDL2_DIR="$PREFIX/lib/cmake/SDL2" \
        -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF \
        -Dfreetype_DIR="$PREFIX/lib/cmake/freetype"
}

sdl2_mixer() {
    # Ogg Vorbis through stb_vorbis and WAVE; nothing else the game does not play.
    cmake_lib sdl2_mixer "$(source_dir libsdl2-mixer)" -DSDL2_DIR="$PREFIX/lib/cmake/SDL2" \
        -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF \
        -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
        -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON
}

muparser() {
    cmake_lib muparser "$(source_dir muparser)" -DENABLE_SAMPLES=OFF -DENABLE_OPENMP=OFF \
        -DENABLE_WIDE_CHAR=OFF
}

sqlite3() {
    # The amalgamation is generated from the source tree by the native tools (tclsh), then
    # compiled for the web: one connection, no threads, no extensions loaded at run time, and the
    # rollback journal (the browser's file system has no shared memory for a write-ahead log).
    local dir out="$WORK/sqlite3"
    dir="$(source_dir sqlite3)"
    rm -rf "$out"
    mkdir -p "$out"
    (cd "$out" && "$dir/configure" --disable-tcl --disable-readline >/dev/null && make sqlite3.c)
    emcc -O2 -c "$out/sqlite3.c" -o "$out/sqlite3.o" -DSQLITE_THREADSAFE=0 \
        -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_WAL -DSQLITE_DEFAULT_MEMSTATUS=0 \
        -DSQLITE_DQS=0
    mkdir -p "$PREFIX/lib" "$PREFIX/include"
    rm -f "$PREFIX/lib/libsqlite3.a"
    emar rcs "$PREFIX/lib/libsqlite3.a" "$out/sqlite3.o"
    cp "$out/sqlite3.h" "$dir/src/sqlite3ext.h" "$PREFIX/include/" 2>/dev/null ||
        cp "$out/sqlite3.h" "$PREFIX/include/"
}

nlohmann_json() {
    # Header-only: Debian's nlohmann-json3-dev, the same headers the desktop build uses.
    [[ -f /usr/include/nlohmann/json.hpp ]] || { echo "nlohmann-json3-dev is not installed"; return 1; }
    rm -rf "$PREFIX/include/nlohmann"
    mkdir -p "$PREFIX/include"
    cp -r /usr/include/nlohmann "$PREFIX/include/nlohmann"
}

# Independent libraries build side by side (their configure steps run one compiler call at a
# time); the SDL add-ons need SDL2 and FreeType.
build_all() {
    local pids=() failed=0
    for name in "$@"; do
        build "$name" &
        pids+=($!)
    done
    for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
    ((failed == 0)) || exit 1
}
build_all sdl2 freetype muparser sqlite3 nlohmann_json
build_all sdl2_image sdl2_ttf sdl2_mixer
