# The Windows window: quillon.exe, native Win32 over the window record and the
# shell (no Qt), a sibling of the Qt window of src/gui/ (its layer:
# cmake/layers.cmake).
target_compile_definitions(quillon_win32 PUBLIC UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)
