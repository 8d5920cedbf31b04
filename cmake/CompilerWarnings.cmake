# Every target of the project compiles warning-free at this level. -Wconversion
# stays on: the code reads well without casts everywhere, and it catches the
# narrowings that matter where samples, counts and file fields meet.
option(ZVARNE_WARNINGS_AS_ERRORS "Treat compiler warnings as errors (CI builds with it)" OFF)

function(zvarne_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wconversion-null)
  if(ZVARNE_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
