# kelvo_compile_translations(<target> <ts_dir> <qm_dir> [ALL]): compiles every <ts_dir>/*.ts into <qm_dir>/<name>.qm
# with lrelease, under a custom target of that name.
function(kelvo_compile_translations target ts_dir qm_dir)
  find_program(LRELEASE_PROGRAM NAMES lrelease lrelease-qt5 REQUIRED)
  file(GLOB ts_files CONFIGURE_DEPENDS ${ts_dir}/*.ts)
  set(qm_files)
  foreach(ts ${ts_files})
    get_filename_component(name ${ts} NAME_WE)
    add_custom_command(OUTPUT ${qm_dir}/${name}.qm
      COMMAND ${CMAKE_COMMAND} -E make_directory ${qm_dir}
      COMMAND ${LRELEASE_PROGRAM} -silent ${ts} -qm ${qm_dir}/${name}.qm
      DEPENDS ${ts} VERBATIM)
    list(APPEND qm_files ${qm_dir}/${name}.qm)
  endforeach()
  if(ARGN STREQUAL "ALL")
    add_custom_target(${target} ALL DEPENDS ${qm_files})
  else()
    add_custom_target(${target} DEPENDS ${qm_files})
  endif()
endfunction()
