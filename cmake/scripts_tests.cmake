# The developer scripts' shared parts: installing missing packages, and
# the source formatter.
if(BUILD_TESTING)
  set(scripts_tests ${CMAKE_CURRENT_SOURCE_DIR}/tests/scripts)
  add_test(NAME scripts.packages COMMAND bash ${scripts_tests}/packages_test.sh ${CMAKE_CURRENT_SOURCE_DIR})
  add_test(NAME scripts.format COMMAND bash ${scripts_tests}/format_test.sh ${CMAKE_CURRENT_SOURCE_DIR})
  # Without clang-format (scripts/format installs it) the test is skipped.
  set_tests_properties(scripts.format PROPERTIES SKIP_RETURN_CODE 77)
endif()
