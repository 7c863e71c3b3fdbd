# The game's version, taken from project() in CMakeLists.txt, reaches the code through
# a generated header: #include "vorplen/version.h" gives kVorplenVersion ("1.0.0").
configure_file(${CMAKE_CURRENT_LIST_DIR}/version.h.in
  ${CMAKE_BINARY_DIR}/generated/vorplen/version.h @ONLY)
include_directories(${CMAKE_BINARY_DIR}/generated)
