# Copies a text file with CR LF line ends, as Windows' editors expect them:
#   cmake -DIN=FILE -DOUT=FILE [-DVERSION=X.Y.Z] -P crlf_copy.cmake
# @QUILLON_VERSION@ in the text becomes VERSION when it is given.
file(READ ${IN} text)
string(REPLACE "\r\n" "\n" text "${text}")
if(DEFINED VERSION)
  string(REPLACE "@QUILLON_VERSION@" "${VERSION}" text "${text}")
endif()
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${OUT} "${text}")
