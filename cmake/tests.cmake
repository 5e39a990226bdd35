# The tests (GoogleTest, run by CTest) beside their layers: tests/<folder>/
# mirrors src/<folder>/, and the tests of each layer are one program that
# links that layer alone, under the layer's include check
# (quillon_layer_tests, cmake/QuillonLayers.cmake). A test that drives
# several layers stands with the highest one it needs; those that drive the
# window's logic and quillon-view together, on a display, stand in
# tests/workflows/. Helpers every folder may use are in
# tests/support/ (they include nothing above the toolkit); a folder's own
# fixtures are beside its tests, its fixture files in its data/ folder.
#
# A test's CTest name is its program's short name, a dot and its GoogleTest
# name (toolkit.ChildProcessesTest.StartsAndWaits); under Wine each program
# runs in a few shards instead (toolkit.quillon_toolkit_tests.shard0).
if(NOT BUILD_TESTING)
  return()
endif()
enable_testing()
if(NOT WIN32)
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# Each test in a process of its own; under Wine, where starting a process
# is slow, each program in a few shards instead. PROPERTIES go to every test
# found in the program.
function(quillon_add_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TEST_PREFIX;DISCOVERY_TIMEOUT" "PROPERTIES")
  if(NOT arg_DISCOVERY_TIMEOUT)
    set(arg_DISCOVERY_TIMEOUT 60)
  endif()
  if(NOT CMAKE_CROSSCOMPILING)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT ${arg_DISCOVERY_TIMEOUT} TEST_PREFIX "${arg_TEST_PREFIX}"
      PROPERTIES ${arg_PROPERTIES})
    return()
  endif()
  set(shards 4)
  math(EXPR last "${shards} - 1")
  foreach(shard RANGE ${last})
    set(name ${arg_TEST_PREFIX}${target}.shard${shard})
    add_test(NAME ${name} COMMAND ${target} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES TIMEOUT 900
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()

# The helpers every test program links: running our programs, temporary
# folders, the platform doubles.
file(GLOB support_files CONFIGURE_DEPENDS tests/support/*.cpp tests/support/*.h)
file(GLOB support_sources CONFIGURE_DEPENDS tests/support/platform_support*.cpp)
quillon_platform_sources(support_sources)
quillon_include_check(quillon_test_support FILES ${support_files} ALLOWED toolkit QT OFF)
add_library(quillon_test_support STATIC ${support_sources})
target_include_directories(quillon_test_support PUBLIC tests/support)
target_link_libraries(quillon_test_support PUBLIC quillon_toolkit)
add_dependencies(quillon_test_support quillon_test_support_includes)
# A home and XDG folders of each program's own, for the programs that use
# GoogleTest's main (POSIX: the Windows tests keep no settings of their own).
if(WIN32)
  add_library(quillon_private_home INTERFACE)
else()
  add_library(quillon_private_home OBJECT tests/support/private_home_environment.cpp)
  target_link_libraries(quillon_private_home PRIVATE GTest::gtest)
endif()

# Their cases are about POSIX behaviour throughout (modes, owners, links,
# FIFOs and devices, signals, fork and the user nobody);
# toolkit/windows_sides_test_windows.cpp and cli/batch_words_test_windows.cpp
# hold their Windows counterparts.
set(posix_only "")
if(WIN32)
  set(posix_only toolkit/atomic_file_test.cpp toolkit/child_processes_test.cpp toolkit/durable_files_test.cpp
    toolkit/system_services_test.cpp support/private_home_test.cpp settings/ini_file_test.cpp cli/gen_cli_test.cpp
    shell/preview_leftovers_test.cpp shell/save_flow_test.cpp shell/startup_test.cpp shell/temp_files_test.cpp
    ldraw/model_limits_test.cpp)
  list(JOIN posix_only ", " names)
  message(STATUS "Tests left out of the Windows build (POSIX only): ${names}")
endif()

# The layers under the window's and quillon-gen's front ends (scripts/build-windows
# --ci runs these under Wine).
quillon_layer_tests(quillon_toolkit_tests LAYERS quillon_toolkit DIRS toolkit
  SOURCES support/private_home_test.cpp EXCLUDE ${posix_only} PROGRAMS quillon-gen)
quillon_add_tests(quillon_toolkit_tests TEST_PREFIX "toolkit.")
quillon_layer_tests(quillon_generation_tests LAYERS quillon_generation DIRS generation
  EXCLUDE ${posix_only} PROGRAMS quillon-gen)
quillon_add_tests(quillon_generation_tests TEST_PREFIX "generation.")
quillon_layer_tests(quillon_settings_tests LAYERS quillon_settings DIRS settings EXCLUDE ${posix_only})
quillon_add_tests(quillon_settings_tests TEST_PREFIX "settings.")
quillon_layer_tests(quillon_controls_tests LAYERS quillon_controls DIRS controls EXCLUDE ${posix_only})
quillon_add_tests(quillon_controls_tests TEST_PREFIX "controls.")
quillon_layer_tests(quillon_panel_tests LAYERS quillon_panel DIRS panel EXCLUDE ${posix_only})
quillon_add_tests(quillon_panel_tests TEST_PREFIX "panel.")
quillon_layer_tests(quillon_cli_tests LAYERS quillon_cli DIRS cli EXCLUDE ${posix_only} PROGRAMS quillon-gen)
quillon_add_tests(quillon_cli_tests TEST_PREFIX "cli.")
quillon_layer_tests(quillon_handlers_tests LAYERS quillon_handlers DIRS saving preview EXCLUDE ${posix_only})
quillon_add_tests(quillon_handlers_tests TEST_PREFIX "handlers.")
quillon_layer_tests(quillon_shell_tests LAYERS quillon_shell DIRS shell EXCLUDE ${posix_only} PROGRAMS quillon-gen)
quillon_add_tests(quillon_shell_tests TEST_PREFIX "shell.")

# The LDraw model, Quillon's primitives served to it, quillon-check and the
# renderer.
quillon_layer_tests(quillon_ldraw_tests LAYERS quillon_ldraw DIRS ldraw EXCLUDE ${posix_only} PROGRAMS quillon-gen)
quillon_add_tests(quillon_ldraw_tests TEST_PREFIX "ldraw.")
quillon_layer_tests(quillon_primitives_tests LAYERS quillon_primitives DIRS primitives
  EXCLUDE ${posix_only} PROGRAMS quillon-gen)
quillon_add_tests(quillon_primitives_tests TEST_PREFIX "primitives.")
quillon_layer_tests(quillon_checker_tests LAYERS quillon_checker DIRS checker
  EXCLUDE ${posix_only} PROGRAMS quillon-gen quillon-check)
quillon_add_tests(quillon_checker_tests TEST_PREFIX "checker.")
quillon_layer_tests(quillon_render_tests LAYERS quillon_render DIRS render EXCLUDE ${posix_only})
quillon_add_tests(quillon_render_tests TEST_PREFIX "render.")


# The native Windows viewer, without a display.
if(WIN32)
  quillon_layer_tests(quillon_win32_viewer_tests LAYERS quillon_win32_viewer DIRS win32_viewer
    EXCLUDE win32_viewer/picture_difference.cpp)
  quillon_add_tests(quillon_win32_viewer_tests TEST_PREFIX "win32_viewer.")
endif()

if(WIN32)
  # The window's tests: the window made in-process and driven with the
  # messages its controls send, under Wine on an X server of their own
  # (cmake/xvfb_display.sh, as for the viewer's tests).
  quillon_layer_tests(quillon_win32_tests LAYERS quillon_win32 DIRS win32 PROGRAMS quillon-gen
    LIBS windowscodecs)
  target_sources(quillon_win32_tests PRIVATE data/windows/quillon.rc)
  target_compile_definitions(quillon_win32_tests PRIVATE QUILLON_WINDOW_PATH="$<TARGET_FILE:quillon>"
    QUILLON_HELP_DIR="${CMAKE_CURRENT_SOURCE_DIR}/help")
  add_dependencies(quillon_win32_tests quillon)
  set(display_script ${CMAKE_CURRENT_SOURCE_DIR}/cmake/xvfb_display.sh)
  set(display_state ${CMAKE_CURRENT_BINARY_DIR}/win32-display)
  add_test(NAME win32.display.start COMMAND ${display_script} start ${display_state})
  add_test(NAME win32.display.stop COMMAND ${display_script} stop ${display_state})
  # A Wine prefix of their own: Wine's desktop belongs to the first program
  # of a prefix's server, and the other tests' programs start without a
  # display. Made, and its server ended, before the tests start. Its windows
  # go without the window manager, which Xvfb lacks: Wine would wait for one
  # at each window it hides.
  set(window_prefix ${CMAKE_CURRENT_BINARY_DIR}/wine-window)
  add_test(NAME win32.prefix COMMAND sh -c "wineboot --init >/dev/null 2>&1 && \
wine reg add 'HKCU\\Software\\Wine\\X11 Driver' /v Managed /d N /f >/dev/null 2>&1; wineserver -w")
  set_tests_properties(win32.prefix PROPERTIES FIXTURES_SETUP win32_display
    ENVIRONMENT "WINEPREFIX=${window_prefix}")
  set_tests_properties(win32.display.start PROPERTIES FIXTURES_SETUP win32_display)
  set_tests_properties(win32.display.stop PROPERTIES FIXTURES_CLEANUP win32_display)
  foreach(shard RANGE 1)
    add_test(NAME win32.quillon_win32_tests.shard${shard}
      COMMAND ${display_script} run ${display_state} wine $<TARGET_FILE:quillon_win32_tests> --gtest_brief=1)
    set_tests_properties(win32.quillon_win32_tests.shard${shard} PROPERTIES
      FIXTURES_REQUIRED win32_display TIMEOUT 600
      ENVIRONMENT "GTEST_TOTAL_SHARDS=2;GTEST_SHARD_INDEX=${shard};WINEPREFIX=${window_prefix}")
  endforeach()
endif()

# The include check refuses Qt headers in a layer that does not link Qt
# (what keeps the renderer free of it), and only those.
set(fixtures ${CMAKE_CURRENT_SOURCE_DIR}/tests/layers)
add_test(NAME layers.QtHeadersAreRefusedWhereQtIsNotLinked
  COMMAND ${CMAKE_COMMAND} -DLAYER=fixture -DFILES=${fixtures}/includes_qt.h -DALLOWED=ldraw -DQT=OFF
          -P ${QUILLON_CHECK_INCLUDES})
set_tests_properties(layers.QtHeadersAreRefusedWhereQtIsNotLinked PROPERTIES PASS_REGULAR_EXPRESSION
  "includes Qt, which it does not link:[^<]*includes_qt.h: #include <QMatrix4x4>[^<]*includes_qt.h: #include <QtGui/qopengl.h>")
add_test(NAME layers.QtHeadersAreAllowedWhereQtIsLinked
  COMMAND ${CMAKE_COMMAND} -DLAYER=fixture -DFILES=${fixtures}/includes_qt.h -DALLOWED=ldraw -DQT=ON
          -P ${QUILLON_CHECK_INCLUDES})
add_test(NAME layers.StandardHeadersAreNotTakenForQt
  COMMAND ${CMAKE_COMMAND} -DLAYER=fixture -DFILES=${fixtures}/includes_no_qt.h -DALLOWED=ldraw -DQT=OFF
          -P ${QUILLON_CHECK_INCLUDES})
# A floor of a folder's subfolder is a layer of its own: an include of the
# folder above it, or of a sibling floor, is from above.
add_test(NAME layers.AFloorMayNotIncludeTheFolderAboveIt
  COMMAND ${CMAKE_COMMAND} -DLAYER=fixture -DFILES=${fixtures}/includes_floor_above.h
          -DALLOWED=generation/numbers|toolkit -P ${QUILLON_CHECK_INCLUDES})
set_tests_properties(layers.AFloorMayNotIncludeTheFolderAboveIt PROPERTIES
  PASS_REGULAR_EXPRESSION
  "includes from above itself[^#]*#include \"generation/engine.h\"[^#]*#include \"generation/types/primitive_types.h\""
  FAIL_REGULAR_EXPRESSION "number_text")
add_test(NAME layers.AFloorIncludesTheFloorsBelowIt
  COMMAND ${CMAKE_COMMAND} -DLAYER=fixture -DFILES=${fixtures}/includes_floor_above.h
          -DALLOWED=generation|generation/types|generation/numbers -P ${QUILLON_CHECK_INCLUDES})

# The viewer's picture under the sanitizers: the X keyboard library trips the
# strict string checks and the GL driver leaks at exit, neither of them ours
# (the docs' commands run quillon-view too: cmake/docs_tests.cmake).
set(viewer_sanitizer_options
  "ASAN_OPTIONS=detect_stack_use_after_return=1:check_initialization_order=1:detect_leaks=0")
if(NOT QUILLON_GUI)
  return()
endif()

# How far two pictures differ: the Windows viewer's pictures against the
# Qt viewer's (scripts/compare-view).
add_executable(quillon_picture_difference tests/win32_viewer/picture_difference.cpp)
target_link_libraries(quillon_picture_difference PRIVATE Qt6::Gui)

# The window's tests run offscreen, each in its own process.
quillon_layer_tests(quillon_gui_tests LAYERS quillon_gui DIRS gui PROGRAMS quillon-gen LIBS Qt6::Test)
add_dependencies(quillon_gui_tests quillon_help)
quillon_add_tests(quillon_gui_tests TEST_PREFIX "gui."
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)

# Each picture test is its own CTest entry, all on one X server (parallel
# servers race for display numbers): a fixture starts it under Xvfb (the
# Mesa software renderer) and ends it, and every test runs on it through
# the same script. The workflows (the window's logic with quillon-view
# running beside it) show the viewer's window there too.
quillon_layer_tests(quillon_viewer_tests LAYERS quillon_viewer DIRS viewer
  PROGRAMS quillon-view quillon-gen LIBS Qt6::Test)
quillon_layer_tests(quillon_workflow_tests LAYERS quillon_shell DIRS workflows
  PROGRAMS quillon-view quillon-gen)
find_program(XVFB Xvfb)
if(XVFB)
  set(display_script ${CMAKE_CURRENT_SOURCE_DIR}/cmake/xvfb_display.sh)
  set(display_state ${CMAKE_CURRENT_BINARY_DIR}/viewer-display)
  set_target_properties(quillon_viewer_tests quillon_workflow_tests PROPERTIES
    CROSSCOMPILING_EMULATOR "${display_script};run;${display_state}")
  add_test(NAME viewer.display.start COMMAND ${display_script} start ${display_state})
  add_test(NAME viewer.display.stop COMMAND ${display_script} stop ${display_state})
  set_tests_properties(viewer.display.start PROPERTIES FIXTURES_SETUP viewer_display)
  set_tests_properties(viewer.display.stop PROPERTIES FIXTURES_CLEANUP viewer_display)
endif()
set(on_display FIXTURES_REQUIRED viewer_display TIMEOUT 300 ENVIRONMENT "${viewer_sanitizer_options}")
quillon_add_tests(quillon_viewer_tests TEST_PREFIX "viewer." DISCOVERY_TIMEOUT 120 PROPERTIES ${on_display})
quillon_add_tests(quillon_workflow_tests TEST_PREFIX "workflows." DISCOVERY_TIMEOUT 120 PROPERTIES ${on_display})

# No folder of tests is left out of every program: a new layer's folder
# needs its program above.
get_property(built GLOBAL PROPERTY QUILLON_TEST_DIRS)
file(GLOB loose RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS tests/*.cpp)
if(loose)
  message(FATAL_ERROR "${loose} stands in no layer's folder: move it to tests/<folder>/ of what it tests")
endif()
file(GLOB test_sources RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/tests CONFIGURE_DEPENDS tests/*/*.cpp)
foreach(source IN LISTS test_sources)
  string(REGEX REPLACE "/.*" "" folder ${source})
  # Those of a layer this system does not build (win32_viewer) are declared
  # where it is built.
  if(NOT folder IN_LIST built AND NOT folder STREQUAL "support" AND
     (TARGET quillon_${folder} OR NOT IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/src/${folder}))
    message(FATAL_ERROR "tests/${source} is in no test program: declare tests/${folder}/ in cmake/tests.cmake")
  endif()
endforeach()
