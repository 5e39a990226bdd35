# The README and the manual in docs/: every command in them runs as written,
# every link in them leads somewhere, and the layers they draw are the
# build's. (The check codes they list are compared with the checker's table
# in the LDraw tests, ldraw.CheckCodes.*.)
if(BUILD_TESTING)
  set(docs_tests ${CMAKE_CURRENT_SOURCE_DIR}/tests/docs)
  add_test(NAME docs.commands
    COMMAND bash ${docs_tests}/commands_test.sh ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR})
  # The viewer's picture under the sanitizers: as for the viewer's own tests,
  # the GL driver's leaks at exit are not ours.
  set_tests_properties(docs.commands PROPERTIES TIMEOUT 300 ENVIRONMENT "${viewer_sanitizer_options}")
  add_test(NAME docs.links COMMAND bash ${docs_tests}/links_test.sh ${CMAKE_CURRENT_SOURCE_DIR})
  # The drawing of the layers in docs/architecture.md is cmake/layers.cmake;
  # a drawing that differs from it is refused, naming what differs.
  add_test(NAME docs.layers COMMAND bash ${docs_tests}/layers_test.sh ${CMAKE_CURRENT_SOURCE_DIR})
  add_test(NAME docs.layers_differing_drawing_is_refused COMMAND bash ${docs_tests}/layers_test.sh
    ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/tests/layers/wrong_drawing.md)
  set_tests_properties(docs.layers_differing_drawing_is_refused PROPERTIES PASS_REGULAR_EXPRESSION
    "not read as a layer:\n  1 +quillon_toolkit +src/toolkit .*differ .*< 2 quillon_ldraw ldraw toolkit\n---\n> 2 quillon_ldraw ldraw generation\n.*< 3 quillon_primitives primitives generation,ldraw\n.*> 5 quillon_viewer viewer render,primitives,settings")
endif()
