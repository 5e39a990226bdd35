# The Windows window: quillon.exe, native Win32 over the window record and the
# shell (no Qt), a sibling of the Qt window of src/gui/.
quillon_layer(quillon_win32 DIRS win32 USES quillon_shell
  LIBS comctl32 comdlg32 gdi32 user32 shell32 ole32 uuid)
target_compile_definitions(quillon_win32 PUBLIC UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)
