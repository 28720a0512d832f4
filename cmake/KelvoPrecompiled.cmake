# Precompiled headers: the heavy outside headers that nearly every file of a target includes (the standard
# library's, gtest's, Qt's), compiled once a target. The project's own headers stay out of them: the compiler
# takes a precompiled header for a system header, and would no longer warn about what is in it.
option(KELVO_PCH "Precompile each target's common outside headers" ON)

function(kelvo_precompile target)
  if(KELVO_PCH)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# The test programs of one kind share one precompiled header, compiled once by a small target of its own (OWNER,
# made on first use from the headers and the libraries whose include folders they need) and reused by every
# program of that kind. The owner has none of the programs' own definitions (their source folders, the programs
# they start): the compiler takes a precompiled header only where the macros it was made with are defined alike,
# and macros it never saw may differ freely. Compiled once instead of once a program, it saves its compile time and
# its size (about 100 MB) in every program.
function(kelvo_precompile_shared target owner)
  if(NOT KELVO_PCH)
    return()
  endif()
  if(NOT TARGET ${owner})
    cmake_parse_arguments(PCH "" "" "HEADERS;LIBS" ${ARGN})
    add_library(${owner} OBJECT ${PROJECT_SOURCE_DIR}/cmake/PrecompiledHeaderOwner.cpp)
    target_link_libraries(${owner} PRIVATE ${PCH_LIBS})
    set_target_properties(${owner} PROPERTIES UNITY_BUILD OFF)
    kelvo_warnings(${owner})
    target_precompile_headers(${owner} PRIVATE ${PCH_HEADERS})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${owner})
endfunction()

# The standard headers that the library's class tables and forms bring into nearly every file of a test program.
# (The library's own layers have none: their time goes into optimising, and a header compiled for each layer
# cost about what it saved.)
set(KELVO_PCH_STD <cstdint> <cstring> <string> <vector> <map> <set> <memory> <functional> <algorithm> <mutex>
    <atomic> <sstream>)
# Qt's core headers for the analyzer's layers and tests (no widgets: the data layer has none).
set(KELVO_PCH_QT ${KELVO_PCH_STD} <QObject> <QString> <QStringList> <QVariant> <QList> <QMap> <QByteArray>
    <QDateTime>)

# ccache takes a file compiled with a precompiled header only when told that the header's macros and time macros
# may be ignored; without it every such compile would bypass the cache.
if(KELVO_PCH AND CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros
      ${CCACHE_PROGRAM})
endif()
