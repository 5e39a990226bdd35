# The layers of Quillon (the list: cmake/layers.cmake). Each is a static
# library over one or more folders of src/ that links only the layers it
# names as USES (and, through them, what is below those). Its sources may
# include only from its own folders and the folders of the layers below; the
# build checks that before it compiles the layer.
#
#   quillon_layer(<target> FLOOR <n> DIRS <folder>... [USES <layer>...] [LIBS <other library>...])
#
# FLOOR is the layer's floor in the house, counted from 1: above the floor
# of every layer it uses, which the build checks when it configures. A layer
# that is one of several floors within a floor of the house is numbered by
# tenths: 2.1 stands above 2 and below 2.2.
#
# A layer that neither names a Qt library among its LIBS nor uses a layer
# that does may include no Qt header either; the same check proves it.
#
# A folder's main.cpp is not part of its layer: it is the front end's program.
# Where a file has a Windows side, NAME_windows.cpp takes the place of
# NAME.cpp in the Windows build and is left out of every other. The include
# check reads them all the same, on every system.

set(QUILLON_CHECK_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/CheckIncludes.cmake)

function(quillon_platform_sources list_var)
  set(kept "")
  foreach(source IN LISTS ${list_var})
    string(REGEX REPLACE "\\.cpp$" "_windows.cpp" windows_side "${source}")
    if(source MATCHES "_windows\\.cpp$")
      if(WIN32)
        list(APPEND kept ${source})
      endif()
    elseif(NOT (WIN32 AND EXISTS ${windows_side}))
      list(APPEND kept ${source})
    endif()
  endforeach()
  set(${list_var} ${kept} PARENT_SCOPE)
endfunction()

# The target <name>_includes: the check that FILES include from the ALLOWED
# folders of src/ alone, and no Qt header unless QT.
function(quillon_include_check name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "QT" "FILES;ALLOWED")
  # Lists travel to the check joined by "|", as a command line keeps no ";".
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/layers/${name}.checked)
  list(JOIN arg_FILES "|" files_arg)
  list(JOIN arg_ALLOWED "|" allowed_arg)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DLAYER=${name} -DFILES=${files_arg} -DALLOWED=${allowed_arg}
            -DQT=${arg_QT} -DSTAMP=${stamp} -P ${QUILLON_CHECK_INCLUDES}
    DEPENDS ${arg_FILES} ${QUILLON_CHECK_INCLUDES}
    COMMENT "Checking the includes of ${name}"
    VERBATIM)
  add_custom_target(${name}_includes DEPENDS ${stamp})
endfunction()

function(quillon_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FLOOR" "DIRS;USES;LIBS")
  if(NOT arg_FLOOR MATCHES "^[1-9][0-9]*(\\.[1-9])?$")
    message(FATAL_ERROR "The ${target} layer needs its FLOOR, a number from 1 (tenths within a floor)")
  endif()
  foreach(used IN LISTS arg_USES)
    get_target_property(used_floor ${used} QUILLON_FLOOR)
    if(NOT used_floor OR NOT arg_FLOOR GREATER used_floor)
      message(FATAL_ERROR "The ${target} layer (floor ${arg_FLOOR}) uses ${used}, which is not a layer "
              "on a floor below it (floor ${used_floor})")
    endif()
  endforeach()
  set(sources "")
  set(checked "")
  foreach(dir IN LISTS arg_DIRS)
    file(GLOB dir_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp)
    file(GLOB dir_headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*.h)
    # Checked: the program's main.cpp and every system's side too.
    list(APPEND checked ${dir_sources} ${dir_headers})
    list(FILTER dir_sources EXCLUDE REGEX "/main\\.cpp$")
    quillon_platform_sources(dir_sources)
    list(APPEND sources ${dir_sources})
  endforeach()

  # What the layer may include: its own folders and everything its layers may.
  set(allowed ${arg_DIRS})
  foreach(used IN LISTS arg_USES)
    get_target_property(used_dirs ${used} QUILLON_ALLOWED_DIRS)
    list(APPEND allowed ${used_dirs})
  endforeach()
  list(REMOVE_DUPLICATES allowed)

  # Whether Qt is the layer's to include: through its own libraries or a
  # layer below.
  set(qt OFF)
  foreach(lib IN LISTS arg_LIBS)
    if(lib MATCHES "^Qt[0-9]*::")
      set(qt ON)
    endif()
  endforeach()
  foreach(used IN LISTS arg_USES)
    get_target_property(used_qt ${used} QUILLON_USES_QT)
    if(used_qt)
      set(qt ON)
    endif()
  endforeach()

  quillon_include_check(${target} FILES ${checked} ALLOWED ${allowed} QT ${qt})

  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${arg_USES} ${arg_LIBS})
  add_dependencies(${target} ${target}_includes)
  set_target_properties(${target} PROPERTIES
    QUILLON_ALLOWED_DIRS "${allowed}" QUILLON_USES_QT ${qt} QUILLON_FLOOR ${arg_FLOOR})
endfunction()

# A test program over one or more layers (cmake/tests.cmake): the sources of
# tests/<folder>/ for each of DIRS but those of EXCLUDE, and SOURCES (paths
# under tests/), linking the LAYERS alone, the shared helpers of
# tests/support/ and GoogleTest. Its sources are checked as its layers' are:
# they may include from what those layers may, and find the helpers of
# tests/support/ and of the test folders of what they may include
# (tests/<folder>/ mirrors src/<folder>/) by bare
# name. A folder with a *_test_main.cpp brings its own main(); the others
# have GoogleTest's and a private home (tests/support/private_home.h).
# Each of PROGRAMS is built first and its path given as QUILLON_<NAME>_PATH
# (quillon-gen: QUILLON_GEN_PATH).
#
#   quillon_layer_tests(<target> LAYERS <layer>... DIRS <folder>... [SOURCES <file>...]
#                       [EXCLUDE <file>...] [PROGRAMS <program>...] [LIBS <other library>...])
function(quillon_layer_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LAYERS;DIRS;SOURCES;EXCLUDE;PROGRAMS;LIBS")
  set(tests ${PROJECT_SOURCE_DIR}/tests)
  set_property(GLOBAL APPEND PROPERTY QUILLON_TEST_DIRS ${arg_DIRS})
  list(TRANSFORM arg_SOURCES PREPEND ${tests}/)
  list(TRANSFORM arg_EXCLUDE PREPEND ${tests}/)
  set(sources ${arg_SOURCES})
  set(headers "")
  foreach(dir IN LISTS arg_DIRS)
    file(GLOB dir_sources CONFIGURE_DEPENDS ${tests}/${dir}/*.cpp)
    file(GLOB dir_headers CONFIGURE_DEPENDS ${tests}/${dir}/*.h)
    list(APPEND sources ${dir_sources})
    list(APPEND headers ${dir_headers})
  endforeach()
  if(arg_EXCLUDE)
    list(REMOVE_ITEM sources ${arg_EXCLUDE})
  endif()
  # Checked: every system's side too.
  set(checked ${sources} ${headers})
  quillon_platform_sources(sources)

  set(allowed "")
  set(qt OFF)
  foreach(layer IN LISTS arg_LAYERS)
    get_target_property(layer_dirs ${layer} QUILLON_ALLOWED_DIRS)
    get_target_property(layer_qt ${layer} QUILLON_USES_QT)
    list(APPEND allowed ${layer_dirs})
    if(layer_qt)
      set(qt ON)
    endif()
  endforeach()
  list(REMOVE_DUPLICATES allowed)

  quillon_include_check(${target} FILES ${checked} ALLOWED ${allowed} QT ${qt})

  add_executable(${target} ${sources})
  add_dependencies(${target} ${target}_includes)
  foreach(dir IN LISTS allowed)
    if(IS_DIRECTORY ${tests}/${dir})
      target_include_directories(${target} PRIVATE ${tests}/${dir})
    endif()
  endforeach()
  set(own_main ${sources})
  list(FILTER own_main INCLUDE REGEX "_test_main\\.cpp$")
  if(own_main)
    set(main GTest::gtest)
  else()
    set(main GTest::gtest_main quillon_private_home)
  endif()
  target_link_libraries(${target} PRIVATE ${arg_LAYERS} ${arg_LIBS} quillon_test_support ${main} GTest::gmock)
  target_compile_definitions(${target} PRIVATE QUILLON_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    QUILLON_SCREENSHOT_DIR="${PROJECT_BINARY_DIR}/screenshots")
  foreach(program IN LISTS arg_PROGRAMS)
    string(REGEX REPLACE "^quillon-" "" name ${program})
    string(TOUPPER ${name} name)
    target_compile_definitions(${target} PRIVATE QUILLON_${name}_PATH="$<TARGET_FILE:${program}>")
    add_dependencies(${target} ${program})
  endforeach()
endfunction()
