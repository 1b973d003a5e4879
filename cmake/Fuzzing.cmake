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

# Clang 14's undefined-behaviour sanitizer misreads the frames of coroutines (routines): the
# files that hold routines build without it in the fuzz build (AddressSanitizer still covers
# them).
function(smokestack_fuzz_exceptions)
    set(ROUTINE_FILES
        src/effects/Effect.cpp src/effects/EmbeddedEffect.cpp src/effects/Sequential.cpp
        src/effects/Wait.cpp src/engine/Routine.cpp src/input/CameraShaker.cpp
        src/rewards/FlySpawnsManager.cpp src/ui/audio/EffectManager.cpp src/world/Factory.cpp
        src/world/StorageBox.cpp src/world/WorkerSpeeder.cpp)
    foreach(file IN LISTS ROUTINE_FILES)
        set_property(SOURCE ${PROJECT_SOURCE_DIR}/${file} APPEND PROPERTY COMPILE_OPTIONS
                     -fno-sanitize=undefined)
    endforeach()
endfunction()
