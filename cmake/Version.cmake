# The one place of the terminal's version: the client version it reports at sign-in, which the stand-in server
# announces by default, and the version of the Debian packages. Included by the project and by every tree that
# builds src/ on its own (the fuzzers), so the header below exists wherever the terminal is compiled.
set(TRELWICK_VERSION 1.8)
set(TRELWICK_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/Version.h.in ${TRELWICK_GENERATED_DIR}/TrelwickVersion.h @ONLY)
