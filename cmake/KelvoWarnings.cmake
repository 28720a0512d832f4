# Warnings for the project's own targets (never for third-party code).
function(kelvo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  # In a unity batch every source is an included file, and g++ warns of each class there whose base lies in an
  # anonymous namespace (as it would of a header's). A source file's own test fixtures are such classes.
  if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()
