# The layers of Quillon, bottom up: the one list the build's link rules and
# include check come from (quillon_layer, cmake/QuillonLayers.cmake). A
# layer stands on a floor above every layer it uses, links only those, and
# may include only from its own folders and those of the layers below it.
#
# docs/architecture.md draws this list ("Layers"); the test docs.layers reads
# this file as text and fails when the drawing's floors, layers, folders or
# uses differ from it. Hence literal names only, one quillon_layer() a layer.

# Floor 1: the platform: files, processes, folders, errors, the version.
quillon_layer(quillon_toolkit FLOOR 1 DIRS toolkit)

# Floor 2: the generation engine, the LDraw model (which knows nothing of
# the engine), the settings file, and the control models of a window.
# The engine stands in floors of its own within floor 2, bottom up: exact
# decimals and number text; the type table's data rows and the description;
# naming; a run in progress and its output path; the bodies of the first
# types and those of the newer families, side by side; the engine with the
# table of bodies.
quillon_layer(quillon_generation_numbers FLOOR 2.1 DIRS generation/numbers USES quillon_toolkit)
quillon_layer(quillon_generation_types FLOOR 2.2 DIRS generation/types USES quillon_generation_numbers)
quillon_layer(quillon_generation_names FLOOR 2.3 DIRS generation/names USES quillon_generation_types)
quillon_layer(quillon_generation_run FLOOR 2.4 DIRS generation/run USES quillon_generation_names)
quillon_layer(quillon_generation_bodies FLOOR 2.5 DIRS generation/bodies USES quillon_generation_run)
quillon_layer(quillon_generation_families FLOOR 2.5 DIRS generation/families USES quillon_generation_run)
quillon_layer(quillon_generation FLOOR 2.6 DIRS generation
  USES quillon_generation_bodies quillon_generation_families)
quillon_layer(quillon_ldraw FLOOR 2 DIRS ldraw USES quillon_toolkit)
quillon_layer(quillon_settings FLOOR 2 DIRS settings USES quillon_toolkit)
quillon_layer(quillon_controls FLOOR 2 DIRS controls USES quillon_toolkit)

# Floor 3: Quillon's primitives and origin markers served to the LDraw
# reader (through its GeneratedPrimitives seam), the input panel, and the
# OpenGL renderer of the model (no Qt, no window system).
quillon_layer(quillon_primitives FLOOR 3 DIRS primitives USES quillon_generation quillon_ldraw)
quillon_layer(quillon_panel FLOOR 3 DIRS panel USES quillon_generation quillon_controls)
quillon_layer(quillon_render FLOOR 3 DIRS render USES quillon_ldraw)

# Floor 4: the window record; quillon-gen's, quillon-check's and
# quillon-view's logic (each program's main.cpp is its executable).
quillon_layer(quillon_window FLOOR 4 DIRS window USES quillon_panel)
quillon_layer(quillon_cli FLOOR 4 DIRS cli USES quillon_panel quillon_settings LIBS CLI11::CLI11)
quillon_layer(quillon_checker FLOOR 4 DIRS checker USES quillon_primitives quillon_settings
  LIBS CLI11::CLI11 Threads::Threads)
# What the two viewers share, below either window system: the command
# line, the camera, the model source, the preview files, --check and the
# pictures' files.
quillon_layer(quillon_viewing FLOOR 4 DIRS viewing USES quillon_render quillon_primitives quillon_settings
  LIBS CLI11::CLI11)

# Floor 5: quillon-view's windows: Qt 6, and native Win32 with WGL beside it.
if(QUILLON_GUI)
  quillon_layer(quillon_viewer FLOOR 5 DIRS viewer USES quillon_viewing
    LIBS Qt6::Widgets Qt6::OpenGL Qt6::OpenGLWidgets)
endif()
if(WIN32)
  quillon_layer(quillon_win32_viewer FLOOR 5 DIRS win32_viewer USES quillon_viewing
    LIBS opengl32 gdi32 user32 comctl32 comdlg32 shell32)
endif()

# Floor 5: the handlers over the window record: saving, and the preview
# files (written on a thread of their own) and the programs that show them.
quillon_layer(quillon_handlers FLOOR 5 DIRS saving preview USES quillon_window quillon_primitives
  LIBS Threads::Threads)

# Floor 6: the shell, which wires the window record's events to them.
quillon_layer(quillon_shell FLOOR 6 DIRS shell USES quillon_handlers quillon_settings)

# Floor 7: the windows: Qt 6, and native Win32 (no Qt) beside it.
if(QUILLON_GUI)
  quillon_layer(quillon_gui FLOOR 7 DIRS gui USES quillon_shell LIBS Qt6::Widgets)
endif()
if(WIN32)
  quillon_layer(quillon_win32 FLOOR 7 DIRS win32 USES quillon_shell
    LIBS comctl32 comdlg32 gdi32 user32 shell32 ole32 uuid)
endif()
