# The web build (configured with emcmake, see scripts/web/build-web.sh): the libraries come
# from build/web-deps/prefix, built for WebAssembly by scripts/web/build-deps.sh. They get the
# same target names as the desktop's packages, so the rest of the build is shared.
set(SMOKESTACK_WEB_PREFIX "${PROJECT_SOURCE_DIR}/build/web-deps/prefix"
    CACHE PATH "Where scripts/web/build-deps.sh installed the web build's libraries")
if(NOT EXISTS "${SMOKESTACK_WEB_PREFIX}/lib/libSDL2.a")
    message(FATAL_ERROR "No web libraries in ${SMOKESTACK_WEB_PREFIX}: run scripts/web/setup-web.sh")
endif()

# C++ exceptions are caught (formulas, JSON): every C++ file and the link use them.
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fexceptions>)
# Routines resume each other by tail calls (every browser of the last years has them).
add_compile_options(-mtail-call)
add_link_options(-mtail-call)
add_link_options(-fexceptions)

function(smokestack_web_library target)
    cmake_parse_arguments(ARG "" "" "INCLUDES;LIBS" ${ARGN})
    add_library(${target} INTERFACE IMPORTED GLOBAL)
    set(includes)
    foreach(dir IN LISTS ARG_INCLUDES)
        list(APPEND includes "${SMOKESTACK_WEB_PREFIX}/${dir}")
    endforeach()
    set(libs)
    foreach(lib IN LISTS ARG_LIBS)
        list(APPEND libs "${SMOKESTACK_WEB_PREFIX}/lib/lib${lib}.a")
    endforeach()
    set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${includes}"
                                               INTERFACE_LINK_LIBRARIES "${libs}")
endfunction()

smokestack_web_library(SQLite::SQLite3 INCLUDES include LIBS sqlite3)
smokestack_web_library(nlohmann_json::nlohmann_json INCLUDES include)
smokestack_web_library(PkgConfig::MUPARSER INCLUDES include LIBS muparser)
smokestack_web_library(PkgConfig::SDL2 INCLUDES include/SDL2 include
                       LIBS SDL2_mixer SDL2_ttf freetype SDL2_image SDL2)
# One thread: the browser's main thread runs the frames.
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)
# The C++ library of Debian's emscripten keeps C++20's coroutines in std::experimental (the
# compiler says so of every routine).
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-deprecated-experimental-coroutine>)
# typeid(*p) of a polymorphic object reads it, as intended.
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-potentially-evaluated-expression>)
include_directories(BEFORE SYSTEM "${PROJECT_SOURCE_DIR}/src/engine/web/compat")
