# The fuzz build: every file with the fuzzer's coverage hooks, AddressSanitizer and
# UndefinedBehaviorSanitizer; the targets themselves link libFuzzer (fuzz/CMakeLists.txt).
if(SMOKESTACK_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "SMOKESTACK_FUZZ needs clang (CXX=clang++)")
    endif()
    # Clang 14's function-type check cannot emit its prologue data for inline functions and
    # routines (coroutines) kept in their own sections ("Cannot represent a difference across
    # sections"), so it is left out; every other undefined-behaviour check stays on.
    set(FUZZ_FLAGS -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
        -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_compile_options(${FUZZ_FLAGS})
    add_link_options(-fsanitize=address,undefined -fno-sanitize=function)
endif()
