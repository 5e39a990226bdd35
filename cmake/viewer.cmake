# quillon-check and quillon-view, their tests and benchmarks, and those of the
# LDraw model and the renderer under them (their layers: cmake/layers.cmake).

# quillon-check, the checker on the model: no Qt. It reads the library
# folder and the author from Quillon's settings.
add_executable(quillon-check src/checker/main.cpp)
target_link_libraries(quillon-check PRIVATE quillon_checker)

if(BUILD_TESTING)
  # The model's tests need no display; those of quillon-view's exits need it built.
  file(GLOB QUILLON_LDRAW_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/ldraw/*.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/tests/platform_support*.cpp)
  quillon_platform_sources(QUILLON_LDRAW_TEST_SOURCES)
  if(WIN32)
    # FIFOs and devices in a model's place.
    list(REMOVE_ITEM QUILLON_LDRAW_TEST_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tests/ldraw/model_limits_test.cpp)
  endif()
  if(NOT QUILLON_GUI)
    list(REMOVE_ITEM QUILLON_LDRAW_TEST_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tests/ldraw/view_check_test.cpp)
  endif()
  add_executable(quillon_ldraw_tests ${QUILLON_LDRAW_TEST_SOURCES})
  # The preview tests drive the window record, as the main tests do.
  target_link_libraries(quillon_ldraw_tests PRIVATE quillon_ldraw quillon_checker quillon_cli quillon_shell GTest::gtest_main GTest::gmock)
  target_compile_definitions(quillon_ldraw_tests PRIVATE QUILLON_GEN_PATH="$<TARGET_FILE:quillon-gen>"
    QUILLON_CHECK_PATH="$<TARGET_FILE:quillon-check>")
  add_dependencies(quillon_ldraw_tests quillon-gen quillon-check)
  if(QUILLON_GUI)
    target_compile_definitions(quillon_ldraw_tests PRIVATE QUILLON_VIEW_PATH="$<TARGET_FILE:quillon-view>")
    add_dependencies(quillon_ldraw_tests quillon-view)
  endif()
  quillon_add_tests(quillon_ldraw_tests TEST_PREFIX "ldraw.")
endif()

if(QUILLON_BENCH)
  # The checks of a file's text, which need no display.
  file(GLOB QUILLON_LDRAW_BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/bench/ldraw/*.cpp)
  add_executable(quillon_ldraw_bench ${QUILLON_LDRAW_BENCH_SOURCES})
  target_link_libraries(quillon_ldraw_bench PRIVATE quillon_ldraw quillon_checker benchmark::benchmark)
  target_compile_definitions(quillon_ldraw_bench PRIVATE QUILLON_GEN_PATH="$<TARGET_FILE:quillon-gen>")
  add_dependencies(quillon_ldraw_bench quillon-gen)
endif()

if(BUILD_TESTING)
  # The renderer's tests that need no display, linking the renderer alone.
  file(GLOB QUILLON_RENDER_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/render/*.cpp)
  add_executable(quillon_render_tests ${QUILLON_RENDER_TEST_SOURCES})
  target_link_libraries(quillon_render_tests PRIVATE quillon_render GTest::gtest_main)
  quillon_add_tests(quillon_render_tests TEST_PREFIX "render.")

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
endif()

if(WIN32)
  # quillon-view.exe: the viewer as a native Win32 program, WGL for OpenGL,
  # a sibling of the Qt viewer of src/viewer/ (their layers: cmake/layers.cmake).
  target_compile_definitions(quillon_win32_viewer PUBLIC UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)
  enable_language(RC)
  add_executable(quillon-view WIN32 src/win32_viewer/main.cpp src/win32_viewer/quillon-view.rc)
  target_link_libraries(quillon-view PRIVATE quillon_win32_viewer)
  if(BUILD_TESTING)
    # What the Windows viewer does without a display; its pictures, messages
    # and window are compared with the Linux viewer's by scripts/compare-view.
    file(GLOB QUILLON_WIN32_VIEWER_TEST_SOURCES CONFIGURE_DEPENDS
      ${CMAKE_CURRENT_SOURCE_DIR}/tests/win32_viewer/*_test.cpp)
    add_executable(quillon_win32_viewer_tests ${QUILLON_WIN32_VIEWER_TEST_SOURCES}
      ${CMAKE_CURRENT_SOURCE_DIR}/tests/platform_support_windows.cpp)
    target_link_libraries(quillon_win32_viewer_tests PRIVATE quillon_win32_viewer GTest::gtest_main)
    quillon_add_tests(quillon_win32_viewer_tests TEST_PREFIX "win32_viewer.")
  endif()
endif()

if(NOT QUILLON_GUI)
  return()
endif()

find_package(Qt6 REQUIRED COMPONENTS Widgets OpenGL OpenGLWidgets Test)
set_target_properties(quillon_viewer PROPERTIES AUTOMOC ON)
add_executable(quillon-view src/viewer/main.cpp)
target_link_libraries(quillon-view PRIVATE quillon_viewer)
install(TARGETS quillon-view RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(BUILD_TESTING)
  file(GLOB QUILLON_VIEWER_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/viewer/*.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/tests/platform_support.cpp)
  add_executable(quillon_viewer_tests ${QUILLON_VIEWER_TEST_SOURCES})
  # The render workflow drives the window record to make what it shows.
  target_link_libraries(quillon_viewer_tests PRIVATE quillon_viewer quillon_shell Qt6::Test GTest::gtest GTest::gmock)
  target_compile_definitions(quillon_viewer_tests PRIVATE
    QUILLON_VIEW_PATH="$<TARGET_FILE:quillon-view>" QUILLON_GEN_PATH="$<TARGET_FILE:quillon-gen>"
    QUILLON_SCREENSHOT_DIR="${CMAKE_CURRENT_BINARY_DIR}/screenshots")
  add_dependencies(quillon_viewer_tests quillon-view quillon-gen)
  # How far two pictures differ: the Windows viewer's pictures against
  # these (scripts/compare-view).
  add_executable(quillon_picture_difference tests/win32_viewer/picture_difference.cpp)
  target_link_libraries(quillon_picture_difference PRIVATE Qt6::Gui)
  # Each picture test is its own CTest entry, all on one X server (parallel
  # servers race for display numbers): a fixture starts it under Xvfb (the
  # Mesa software renderer) and ends it, and every test runs on it through
  # the same script. Under the sanitizers: the X keyboard library trips the
  # strict string checks and the GL driver leaks at exit, neither of them ours.
  find_program(XVFB Xvfb)
  set(viewer_sanitizer_options
    "ASAN_OPTIONS=detect_stack_use_after_return=1:check_initialization_order=1:detect_leaks=0")
  if(XVFB)
    set(display_script ${CMAKE_CURRENT_SOURCE_DIR}/cmake/xvfb_display.sh)
    set(display_state ${CMAKE_CURRENT_BINARY_DIR}/viewer-display)
    set_target_properties(quillon_viewer_tests PROPERTIES
      CROSSCOMPILING_EMULATOR "${display_script};run;${display_state}")
    add_test(NAME viewer.display.start COMMAND ${display_script} start ${display_state})
    add_test(NAME viewer.display.stop COMMAND ${display_script} stop ${display_state})
    set_tests_properties(viewer.display.start PROPERTIES FIXTURES_SETUP viewer_display)
    set_tests_properties(viewer.display.stop PROPERTIES FIXTURES_CLEANUP viewer_display)
  endif()
  gtest_discover_tests(quillon_viewer_tests TEST_PREFIX "viewer." DISCOVERY_TIMEOUT 120
    PROPERTIES FIXTURES_REQUIRED viewer_display TIMEOUT 300 ENVIRONMENT "${viewer_sanitizer_options}")
endif()

if(QUILLON_BENCH)
  file(GLOB QUILLON_VIEWER_BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/bench/viewer/*.cpp)
  add_executable(quillon_viewer_bench ${QUILLON_VIEWER_BENCH_SOURCES} bench/heap_counter.cpp)
  target_link_libraries(quillon_viewer_bench PRIVATE quillon_viewer benchmark::benchmark)
  target_compile_definitions(quillon_viewer_bench PRIVATE QUILLON_GEN_PATH="$<TARGET_FILE:quillon-gen>"
    QUILLON_VIEW_PATH="$<TARGET_FILE:quillon-view>")
  add_dependencies(quillon_viewer_bench quillon-gen quillon-view)
endif()

if(QUILLON_BENCH)
  # Quillon's window and the viewer's in one process: an edit of the output
  # text to the viewer's new picture. Run under Xvfb.
  file(GLOB QUILLON_RENDER_BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/bench/render/*.cpp)
  add_executable(quillon_render_bench ${QUILLON_RENDER_BENCH_SOURCES})
  target_link_libraries(quillon_render_bench PRIVATE quillon_gui quillon_viewer Qt6::Test benchmark::benchmark)
endif()
