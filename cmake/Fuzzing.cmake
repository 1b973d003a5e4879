# The fuzz build: every file with the fuzzer's coverage hooks, AddressSanitizer and
# UndefinedBehaviorSanitizer; the targets themselves link libFuzzer (fuzz/CMakeLists.txt).
if(SMOKESTACK_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "SMOKESTACK_FUZZ needs clang (CXX=clang++)")
    endif()
    set(FUZZ_FLAGS -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
        -fno-sanitize-recover=undefined)
    add_compile_options(${FUZZ_FLAGS})
    add_link_options(-fsanitize=address,undefined)
endif()

# Clang 14 cannot build some files that hold routines (coroutines) with the
# undefined-behaviour sanitizer ("Cannot represent a difference across sections"): those build
# without it in the fuzz build; AddressSanitizer still covers them.
function(smokestack_fuzz_exceptions)
    set(ROUTINE_FILES src/engine/Routine.cpp src/effects/Sequential.cpp
        src/rewards/FlySpawnsManager.cpp src/world/Factory.cpp)
    foreach(file IN LISTS ROUTINE_FILES)
        set_property(SOURCE ${PROJECT_SOURCE_DIR}/${file} APPEND PROPERTY COMPILE_OPTIONS
                     -fno-sanitize=undefined)
    endforeach()
endfunction()
