# The Windows release, for every program this build defines: the zip
# quillon-VERSION-windows-x86_64.zip (target quillon_zip) and the installer
# quillon-VERSION-windows-x86_64-setup.exe made of the same files with NSIS
# (target quillon_installer). Both hold the programs, quillon.rtf beside
# quillon.exe, README.txt for Windows users, LICENSE.txt and CHANGELOG.txt,
# the texts with CR LF line ends.
set(QUILLON_RELEASE_PROGRAMS quillon-gen quillon-check)
foreach(program IN ITEMS quillon quillon-view)
  if(TARGET ${program})
    list(APPEND QUILLON_RELEASE_PROGRAMS ${program})
  endif()
endforeach()
list(JOIN QUILLON_RELEASE_PROGRAMS ", " release_programs)
message(STATUS "Programs in the Windows release: ${release_programs}")

set(QUILLON_RELEASE_NAME quillon-${PROJECT_VERSION}-windows-x86_64)
set(QUILLON_ZIP ${CMAKE_CURRENT_BINARY_DIR}/${QUILLON_RELEASE_NAME}.zip)
set(QUILLON_INSTALLER ${CMAKE_CURRENT_BINARY_DIR}/${QUILLON_RELEASE_NAME}-setup.exe)
set(QUILLON_RELEASE_DIR ${CMAKE_CURRENT_BINARY_DIR}/release/${QUILLON_RELEASE_NAME})
set(QUILLON_RELEASE_STAMP ${CMAKE_CURRENT_BINARY_DIR}/release/${QUILLON_RELEASE_NAME}.stamp)
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/release)

set(program_files "")
foreach(program IN LISTS QUILLON_RELEASE_PROGRAMS)
  list(APPEND program_files $<TARGET_FILE:${program}>)
endforeach()
set(help_copy "")
if(TARGET quillon)
  set(help_copy COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/help/quillon.rtf ${QUILLON_RELEASE_DIR})
endif()
add_custom_command(OUTPUT ${QUILLON_RELEASE_STAMP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${QUILLON_RELEASE_DIR}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUILLON_RELEASE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy ${program_files} ${QUILLON_RELEASE_DIR}
  ${help_copy}
  COMMAND ${CMAKE_COMMAND} -DIN=${CMAKE_CURRENT_SOURCE_DIR}/data/windows/README.txt.in
          -DOUT=${QUILLON_RELEASE_DIR}/README.txt -DVERSION=${PROJECT_VERSION}
          -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/crlf_copy.cmake
  COMMAND ${CMAKE_COMMAND} -DIN=${CMAKE_CURRENT_SOURCE_DIR}/LICENSE
          -DOUT=${QUILLON_RELEASE_DIR}/LICENSE.txt -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/crlf_copy.cmake
  COMMAND ${CMAKE_COMMAND} -DIN=${CMAKE_CURRENT_SOURCE_DIR}/CHANGELOG.md
          -DOUT=${QUILLON_RELEASE_DIR}/CHANGELOG.txt -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/crlf_copy.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${QUILLON_RELEASE_STAMP}
  DEPENDS ${QUILLON_RELEASE_PROGRAMS} help/quillon.rtf data/windows/README.txt.in LICENSE CHANGELOG.md
          cmake/crlf_copy.cmake
  COMMENT "Gathering the files of ${QUILLON_RELEASE_NAME}"
  VERBATIM)

add_custom_command(OUTPUT ${QUILLON_ZIP}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${QUILLON_ZIP}
  COMMAND ${CMAKE_COMMAND} -E tar cf ${QUILLON_ZIP} --format=zip ${QUILLON_RELEASE_NAME}
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/release
  DEPENDS ${QUILLON_RELEASE_STAMP}
  COMMENT "Packing ${QUILLON_RELEASE_NAME}.zip"
  VERBATIM)
add_custom_target(quillon_zip DEPENDS ${QUILLON_ZIP})

# The installer needs Debian's nsis package (scripts/build-windows installs it).
find_program(QUILLON_MAKENSIS makensis)
if(QUILLON_MAKENSIS)
  set(installer_flags "")
  if(TARGET quillon)
    list(APPEND installer_flags -DWITH_WINDOW)
  endif()
  if(TARGET quillon-view)
    list(APPEND installer_flags -DWITH_VIEWER)
  endif()
  add_custom_command(OUTPUT ${QUILLON_INSTALLER}
    COMMAND ${QUILLON_MAKENSIS} -V2 -DVERSION=${PROJECT_VERSION} -DSOURCE=${QUILLON_RELEASE_DIR}
            -DOUTFILE=${QUILLON_INSTALLER} ${installer_flags}
            ${CMAKE_CURRENT_SOURCE_DIR}/data/windows/installer.nsi
    DEPENDS ${QUILLON_RELEASE_STAMP} data/windows/installer.nsi
    COMMENT "Making ${QUILLON_RELEASE_NAME}-setup.exe"
    VERBATIM)
  add_custom_target(quillon_installer DEPENDS ${QUILLON_INSTALLER})
else()
  message(STATUS "makensis not found: no installer (Debian's nsis package makes it)")
endif()

if(BUILD_TESTING)
  # The release's tests run under Wine on an X server of their own, each in a
  # Wine prefix of its own; the expected programs are those of this build.
  set(release_tests ${CMAKE_CURRENT_SOURCE_DIR}/tests/release)
  add_test(NAME release.zip
    COMMAND bash ${release_tests}/zip_test.sh ${QUILLON_ZIP} ${CMAKE_CURRENT_SOURCE_DIR}
            ${PROJECT_VERSION} ${program_files})
  if(QUILLON_MAKENSIS)
    add_test(NAME release.installer
      COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/cmake/xvfb_own_display.sh
              bash ${release_tests}/installer_test.sh ${QUILLON_INSTALLER}
              ${PROJECT_VERSION} ${program_files})
    set_tests_properties(release.installer PROPERTIES TIMEOUT 600)
  endif()
endif()
