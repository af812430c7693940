# Warning flags shared by every target of the project.
function(brixtel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
  if(BRIXTEL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
