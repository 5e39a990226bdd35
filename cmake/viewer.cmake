# quillon-check and quillon-view, their benchmarks, and those of the
# LDraw model and the renderer under them (their layers: cmake/layers.cmake).

# quillon-check, the checker on the model: no Qt. It reads the library
# folder and the author from Quillon's settings.
add_executable(quillon-check src/checker/main.cpp)
target_link_libraries(quillon-check PRIVATE quillon_checker)

if(QUILLON_BENCH)
  # The checks of a file's text, which need no display.
  file(GLOB QUILLON_LDRAW_BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/bench/ldraw/*.cpp)
  add_executable(quillon_ldraw_bench ${QUILLON_LDRAW_BENCH_SOURCES})
  target_link_libraries(quillon_ldraw_bench PRIVATE quillon_ldraw quillon_checker benchmark::benchmark)
  target_compile_definitions(quillon_ldraw_bench PRIVATE QUILLON_GEN_PATH="$<TARGET_FILE:quillon-gen>")
  add_dependencies(quillon_ldraw_bench quillon-gen)
endif()

if(WIN32)
  # quillon-view.exe: the viewer as a native Win32 program, WGL for OpenGL,
  # a sibling of the Qt viewer of src/viewer/ (their layers: cmake/layers.cmake).
  target_compile_definitions(quillon_win32_viewer PUBLIC UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)
  enable_language(RC)
  add_executable(quillon-view WIN32 src/win32_viewer/main.cpp src/win32_viewer/quillon-view.rc)
  target_link_libraries(quillon-view PRIVATE quillon_win32_viewer)
endif()

if(NOT QUILLON_GUI)
  return()
endif()

find_package(Qt6 REQUIRED COMPONENTS Widgets OpenGL OpenGLWidgets Test)
set_target_properties(quillon_viewer PROPERTIES AUTOMOC ON)
add_executable(quillon-view src/viewer/main.cpp)
target_link_libraries(quillon-view PRIVATE quillon_viewer)
install(TARGETS quillon-view RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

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
