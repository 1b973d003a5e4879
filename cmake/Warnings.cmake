# Every target of ours builds warning-free with -Wall -Wextra; warnings are errors in CI.
function(smokestack_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-missing-field-initializers)
    # GCC 12's std::string inlining gives false -Wrestrict, -Warray-bounds and -Wstringop-*
    # reports on ordinary concatenations (a known compiler fault): those stay off for it.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(${target} PRIVATE -Wno-restrict -Wno-array-bounds -Wno-stringop-overflow
                               -Wno-stringop-overread)
    endif()
    if(SMOKESTACK_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
