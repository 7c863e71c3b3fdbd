# The Debian package, made by `cpack` from the install rules: vorplen_1.0.0_amd64.deb,
# its library dependencies worked out by dpkg-shlibdeps from what the game links.
# scripts/package.sh is the command that builds it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorplen)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Vorplen developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade shooter: a teapot against the kitchen")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Vorplen developers <developers@vorplen.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the linked libraries: SDL opens libGL at run time for the GL context, and its
# message boxes (the start-up question) draw with the core X fonts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xfonts-base")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The synopsis line is the summary above; this is the long description under it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Vorplen is a single-player 2D arcade shooter. You fly a teapot through a
world that wraps like a torus, and waves of kitchen and breakfast objects
come at you: cups, saucers, percolators, croissants, a toaster that pops
out muffin halves and a mixer that throws its beaters. Whatever you
destroy shatters into sparks made from its own pixels, and the best
scores go into the Hall of Gromble.")

# What Debian asks of a game's package beyond the install rules: the game in
# /usr/games, the manual page compressed, the changelog and the copyright file.
set(VORPLEN_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
configure_file(${CMAKE_CURRENT_LIST_DIR}/DebianFiles.cmake.in
  ${CMAKE_BINARY_DIR}/DebianFiles.cmake @ONLY)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_BINARY_DIR}/DebianFiles.cmake)

include(CPack)
