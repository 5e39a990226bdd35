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

# The window's figures (docs/windows.md): not part of the build; run under
# Wine: wine build-windows/quillon_win32_bench.exe quillon.exe|- [divisions]
add_executable(quillon_win32_bench EXCLUDE_FROM_ALL bench/win32/window_bench.cpp data/windows/quillon.rc)
target_link_libraries(quillon_win32_bench PRIVATE quillon_win32)
target_link_options(quillon_win32_bench PRIVATE -municode)
