# Fails when a file of the library includes a header of a layer above its own (run with -DROOT=<libKelvo3core>,
# and again with -DROOT=<app> for the analyzer).
# Layers from the bottom: base, framework, osadapter (0); utilities (1); serialization (2); the model folders (3);
# the frame folders protocol and toolframes (4), which may include a model folder where a payload is a model object;
# the device stack tarn and the battery-tool session batterytool (4.5);
# then the analyzer's folders: paths, utils, curves, filters (5); database (6), settings (6.5); maintenance, client,
# berth (7); transferbase, storage, transfer (7.2 to 7.6);
# the window layers from widgets (8) to shell (16), ranked below; the program entry main.cpp (17).
# Inside serialization: the core (0); binary, markup, json (1, none includes another); xml (2, over markup);
# factory (3, over every form).
set(rank_base 0)
set(rank_framework 0)
set(rank_osadapter 0)
set(rank_utilities 1)
set(rank_serialization 2)
foreach(model filesystem configurator access results toolparams toolconfig identifiers assembly io conditions
              pset pubsub tumgr sysconfig characteristics toolstatus)
  set(rank_${model} 3)
endforeach()
set(rank_protocol 4)
set(rank_toolframes 4)
# The device stack and its managers, over the frame folders and under every folder of the analyzer.
set(rank_tarn 4.5)
set(rank_batterytool 4.5)
set(rank_paths 5)
set(rank_utils 5)
set(rank_curves 5)
set(rank_filters 5)
# The IO and fieldbus label dictionaries need nothing of the analyzer.
set(rank_labels 5)
set(rank_database 6)
# The settings keep their own database file through the database layer.
set(rank_settings 6.5)
# The local access level reads a setting: it ranks with the settings.
set(rank_accesslevel 6.5)
set(rank_maintenance 7)
set(rank_transfer 7.6)
# The latest-result caches, below the controller client that fills them.
set(rank_resultitems 7)
# The controller client, under the transfers that hold it.
set(rank_client 7)
# What the storage and the transfers share (their context, the request queue, the controllers, the load summary),
# over the docking-station link whose types it registers; the storage of transferred items over it; the transfers,
# which build and run the retrievers and the storage thread, over the storage.
set(rank_transferbase 7.2)
set(rank_storage 7.4)
# The docking-station link sits beside the controller client, under the transfers that hold it.
set(rank_berth 7)
set(form_ 0)
set(form_binary 1)
set(form_markup 1)
set(form_json 1)
set(form_xml 2)
set(form_factory 3)
# The analyzer's window layers, each above the ones it links: the widgets (8); the transfer dialogs (9, over the
# widgets and the transfer layer); the chain filter menus (10), result models (11), charts (12), report (13); the
# controllers tree (14, over the models and the transfer dialogs); the result windows (15, over the report and the
# controllers tree); the shell (16).
set(rank_widgets 8)
set(rank_discovery 9)
set(rank_filtermenus 10)
set(rank_resultmodels 11)
set(rank_charts 12)
set(rank_report 13)
set(rank_controllerstree 14)
set(rank_resultwindows 15)
set(rank_shell 16)
# The build-time tools (icons, manual) use no layer of the analyzer.
set(rank_buildtools 0)
# The program entry (app/main.cpp) sits on top of everything.
set(rank_main 17)
# A window runs no statement of its own: a file of a window layer that includes <QSqlQuery>, names QSqlDatabase
# or holds SQL text fails, apart from the result models and the report, whose statement files and row threads run
# the views' and the report's statements. The storage, the transfers and the docking-station link hold no SQL
# text either: they call the statements of the data layer by name.
set(sql_lowest_window 8)
set(sql_highest_window 16)
set(sql_allowed_resultmodels TRUE)
set(sql_allowed_report TRUE)
set(sql_text_out_storage TRUE)
set(sql_text_out_transfer TRUE)
set(sql_text_out_berth TRUE)
# SQL text: a string literal that opens with a statement, in any case (the line is compared in capitals): the
# keyword and what must follow it in a statement, so that a word such as "Begin" or "Select a file" is no SQL.
set(sql_text_patterns
    "\"[ ]*SELECT[ ]+([A-Z_0-9.]+[ ]*(,|[ ]FROM[ \"]|\\()|\\*|DISTINCT[ ])"
    "\"[ ]*(INSERT|REPLACE)[ ]+(OR[ ]+[A-Z]+[ ]+)?INTO[ ]"
    "\"[ ]*UPDATE[ ]+[A-Z_0-9]+[ ]+SET[ ]"
    "\"[ ]*DELETE[ ]+FROM[ ]"
    "\"[ ]*(CREATE|DROP)[ ]+(TABLE|INDEX|VIEW|TRIGGER|UNIQUE|TEMP)"
    "\"[ ]*ALTER[ ]+TABLE[ ]"
    "\"[ ]*PRAGMA[ ]+[A-Z_]"
    "\"[ ]*BEGIN[ ]+(IMMEDIATE|EXCLUSIVE|DEFERRED|TRANSACTION)"
    "\"[ ]*(ATTACH|DETACH)[ ]+DATABASE[ ]"
    "\"[ ]*VACUUM[ \";]"
    "\"[ ]*WITH[ ]+[A-Z_0-9]+[ ]*(\\(|AS[ ])")
# The lines of a file outside its comments that match regex (a line opening with "//" or "*" is a comment), each
# semicolon written as a space so that a line stays one item of the list.
function(code_lines path regex out)
  file(STRINGS ${path} lines REGEX "${regex}")
  set(kept)
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^[ ]*(//|\\*|/\\*)")
      string(REPLACE ";" " " line "${line}")
      list(APPEND kept "${line}")
    endif()
  endforeach()
  set(${out} "${kept}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/*.h ${ROOT}/*.cpp)
set(faults 0)
foreach(file ${files})
  string(REGEX MATCH "^[a-z]+" folder ${file})
  if(NOT DEFINED rank_${folder})
    message(SEND_ERROR "${file}: folder ${folder} belongs to no layer")
    math(EXPR faults "${faults} + 1")
    continue()
  endif()
  set(form "")
  if(file MATCHES "^serialization/([a-z]+)/")
    set(form ${CMAKE_MATCH_1})
  endif()
  if(NOT rank_${folder} LESS sql_lowest_window AND NOT rank_${folder} GREATER sql_highest_window
     AND NOT sql_allowed_${folder})
    file(STRINGS ${ROOT}/${file} sql_includes REGEX "^#include <QSqlQuery>")
    foreach(line ${sql_includes})
      message(SEND_ERROR "${file} is a window file and runs statements: ${line}")
      math(EXPR faults "${faults} + 1")
    endforeach()
    code_lines(${ROOT}/${file} "QSqlDatabase" connection_lines)
    foreach(line IN LISTS connection_lines)
      message(SEND_ERROR "${file} is a window file and holds a connection: ${line}")
      math(EXPR faults "${faults} + 1")
    endforeach()
    set(sql_text_checked TRUE)
  else()
    set(sql_text_checked ${sql_text_out_${folder}})
  endif()
  if(sql_text_checked)
    code_lines(${ROOT}/${file} "\"" quoted_lines)
    foreach(line IN LISTS quoted_lines)
      string(TOUPPER "${line}" upper)
      foreach(pattern IN LISTS sql_text_patterns)
        if(upper MATCHES "${pattern}")
          message(SEND_ERROR "${file} holds SQL text outside the data layer: ${line}")
          math(EXPR faults "${faults} + 1")
          break()
        endif()
      endforeach()
    endforeach()
  endif()
  file(STRINGS ${ROOT}/${file} includes REGEX "^#include \"[a-z]+/")
  foreach(line ${includes})
    string(REGEX MATCH "\"([a-z]+)/(([a-z]+)/)?" _ "${line}")
    set(target ${CMAKE_MATCH_1})
    set(target_form "${CMAKE_MATCH_3}")
    if(NOT DEFINED rank_${target})
      continue()
    endif()
    if(rank_${target} GREATER rank_${folder})
      message(SEND_ERROR "${file} reaches up a layer: ${line}")
      math(EXPR faults "${faults} + 1")
    elseif(folder STREQUAL "serialization" AND target STREQUAL "serialization" AND NOT target_form STREQUAL form)
      if(NOT form_${target_form} LESS form_${form} OR (form_${target_form} EQUAL form_${form}))
        message(SEND_ERROR "${file} reaches across or up the forms: ${line}")
        math(EXPR faults "${faults} + 1")
      endif()
    endif()
  endforeach()
endforeach()
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} fault(s) against the layers")
endif()
message(STATUS "Layers respected in ${ROOT}")
