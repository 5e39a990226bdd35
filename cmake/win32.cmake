# The Windows window: quillon.exe, native Win32 over the window record and the
# shell (no Qt), a sibling of the Qt window of src/gui/ (its layer:
# cmake/layers.cmake).
target_compile_definitions(quillon_win32 PUBLIC UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)

enable_language(RC)
# A GUI program (no console), static like the others, its manifest and
# version among its resources; wWinMain takes the command line as UTF-16.
add_executable(quillon WIN32 src/win32/main.cpp data/windows/quillon.rc)
target_link_libraries(quillon PRIVATE quillon_win32)
target_link_options(quillon PRIVATE -municode)
set_source_files_properties(data/windows/quillon.rc PROPERTIES
  OBJECT_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/data/windows/quillon.manifest;${CMAKE_CURRENT_SOURCE_DIR}/data/windows/quillon.ico")

# The help window reads quillon.rtf from the executable's folder.
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/quillon.rtf
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_CURRENT_SOURCE_DIR}/help/quillon.rtf
          ${CMAKE_CURRENT_BINARY_DIR}/quillon.rtf
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/help/quillon.rtf)
add_custom_target(quillon_help ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/quillon.rtf)
add_dependencies(quillon quillon_help)

if(BUILD_TESTING)
  # The window's tests: the window made in-process and driven with the
  # messages its controls send, under Wine on an X server of their own
  # (cmake/xvfb_display.sh, as for the viewer's tests).
  file(GLOB QUILLON_WIN32_TEST_SOURCES CONFIGURE_DEPENDS tests/win32/*.cpp)
  quillon_platform_sources(QUILLON_WIN32_TEST_SOURCES)
  add_executable(quillon_win32_tests ${QUILLON_WIN32_TEST_SOURCES} data/windows/quillon.rc)
  target_link_libraries(quillon_win32_tests PRIVATE quillon_win32 quillon_test_support GTest::gtest windowscodecs)
  target_compile_definitions(quillon_win32_tests PRIVATE
    QUILLON_GEN_PATH="$<TARGET_FILE:quillon-gen>"
    QUILLON_WINDOW_PATH="$<TARGET_FILE:quillon>"
    QUILLON_SCREENSHOT_DIR="${CMAKE_CURRENT_BINARY_DIR}/screenshots"
    QUILLON_HELP_DIR="${CMAKE_CURRENT_SOURCE_DIR}/help")
  add_dependencies(quillon_win32_tests quillon-gen quillon)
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

# The window's figures (docs/windows.md): not part of the build; run under
# Wine: wine build-windows/quillon_win32_bench.exe quillon.exe|- [divisions]
add_executable(quillon_win32_bench EXCLUDE_FROM_ALL bench/win32/window_bench.cpp data/windows/quillon.rc)
target_link_libraries(quillon_win32_bench PRIVATE quillon_win32)
target_link_options(quillon_win32_bench PRIVATE -municode)
