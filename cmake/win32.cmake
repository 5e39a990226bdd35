# The Windows window: quillon.exe, native Win32 over the window record and the
# shell (no Qt), a sibling of the Qt window of src/gui/.
quillon_layer(quillon_win32 DIRS win32 USES quillon_shell
  LIBS comctl32 comdlg32 gdi32 user32 shell32 ole32 uuid)
target_compile_definitions(quillon_win32 PUBLIC UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)

if(BUILD_TESTING)
  # The modal windows under Wine, on an X server and in a Wine prefix of
  # their own: opened, their controls and records checked, closed.
  file(GLOB QUILLON_WIN32_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/win32/*.cpp)
  add_executable(quillon_win32_tests ${QUILLON_WIN32_TEST_SOURCES})
  target_link_libraries(quillon_win32_tests PRIVATE quillon_win32 GTest::gtest_main)
  target_compile_definitions(quillon_win32_tests PRIVATE
    QUILLON_HELP_DIR="${CMAKE_CURRENT_SOURCE_DIR}/help")
  add_test(NAME win32.secondary_windows
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/cmake/xvfb_own_display.sh
            bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/win32/run_window_tests.sh
            ${CMAKE_CURRENT_BINARY_DIR}/wine-window $<TARGET_FILE:quillon_win32_tests> --gtest_brief=1)
  set_tests_properties(win32.secondary_windows PROPERTIES TIMEOUT 300)
endif()
