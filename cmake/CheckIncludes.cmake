# Fails when a source of a layer includes a project header from a folder that
# is not its own layer's nor a layer's below it. Every target finds headers
# from src/, so the include roots alone would not stop that.
#
# With QT=OFF it also fails when one includes a Qt header (<QString>,
# <QtGui/qopengl.h>): the layer is meant to build without Qt.
#
#   cmake -DLAYER=name -DFILES="a.cpp|b.h" -DALLOWED="toolkit|generation"
#         [-DQT=ON|OFF] [-DSTAMP=file] -P CheckIncludes.cmake
#
# FILES are paths of the layer's sources and headers; ALLOWED the folders
# under src/ they may include from. Lists are separated by "|".
cmake_minimum_required(VERSION 3.25)

foreach(list FILES ALLOWED)
  string(REPLACE "|" ";" ${list} "${${list}}")
endforeach()
set(wrong "")
foreach(file IN LISTS FILES)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
    # The folder is all of the path before the file name: a layer of
    # src/generation/numbers/ is not one of src/generation/.
    if(NOT header MATCHES "^(.+)/[^/]+$")
      continue()
    endif()
    set(folder "${CMAKE_MATCH_1}")
    if(folder IN_LIST ALLOWED)
      continue()
    endif()
    string(APPEND wrong "\n  ${file}: #include \"${header}\"")
  endforeach()
endforeach()

set(qt_wrong "")
if(DEFINED QT AND NOT QT)
  foreach(file IN LISTS FILES)
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*<(Qt[A-Za-z]*/[^>]+|Q[A-Za-z0-9_]*)>")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>.*" "\\1" header "${line}")
      string(APPEND qt_wrong "\n  ${file}: #include <${header}>")
    endforeach()
  endforeach()
endif()

if(qt_wrong)
  message(FATAL_ERROR "The ${LAYER} layer includes Qt, which it does not link:${qt_wrong}")
endif()
if(wrong)
  list(JOIN ALLOWED ", " ALLOWED)
  message(FATAL_ERROR "The ${LAYER} layer includes from above itself (it may include from "
          "${ALLOWED}):${wrong}")
endif()
if(STAMP)
  file(WRITE "${STAMP}" "")
endif()
