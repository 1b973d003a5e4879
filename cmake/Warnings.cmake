# Every target of ours builds warning-free with -Wall -Wextra; warnings are errors in CI.
function(smokestack_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-missing-field-initializers)
    if(SMOKESTACK_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
