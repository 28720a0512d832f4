# Warnings for the project's own targets (never for third-party code).
function(kelvo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()
