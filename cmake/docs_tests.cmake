# The README and the manual in docs/: every command in them runs as written,
# and every link in them leads somewhere. (The check codes they list are
# compared with the checker's table in the LDraw tests, ldraw.CheckCodes.*.)
if(BUILD_TESTING)
  set(docs_tests ${CMAKE_CURRENT_SOURCE_DIR}/tests/docs)
  add_test(NAME docs.commands
    COMMAND bash ${docs_tests}/commands_test.sh ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR})
  # The viewer's picture under the sanitizers: as for the viewer's own tests,
  # the GL driver's leaks at exit are not ours.
  set_tests_properties(docs.commands PROPERTIES TIMEOUT 300 ENVIRONMENT "${viewer_sanitizer_options}")
  add_test(NAME docs.links COMMAND bash ${docs_tests}/links_test.sh ${CMAKE_CURRENT_SOURCE_DIR})
endif()
