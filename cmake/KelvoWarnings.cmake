# Warnings for the project's own targets (never for third-party code).
# The g++ build stops at a warning of our own code, so that none comes back unseen (the sanitized builds add
# checks under which g++ warns of library code it inlines, and clang's fuzz build warns otherwise: they only warn).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT KELVO_SANITIZE AND NOT KELVO_TSAN AND NOT KELVO_FUZZ)
  set(KELVO_WERROR_DEFAULT ON)
else()
  set(KELVO_WERROR_DEFAULT OFF)
endif()
option(KELVO_WERROR "Treat the warnings of the project's own code as errors" ${KELVO_WERROR_DEFAULT})

function(kelvo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(KELVO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # In a unity batch every source is an included file, and g++ warns of each class there whose base lies in an
  # anonymous namespace (as it would of a header's). A source file's own test fixtures are such classes.
  if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()
