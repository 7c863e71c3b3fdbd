# The layers' include rules, checked over the source tree before the simulation builds:
#   - the simulation (game/, sprites/, effects/) includes no GL, GLU or SDL header and
#     nothing of the presentation (render/, assets/), the platform (platform/), the
#     kept files (storage/), the shell (app/) or the tools (tools/);
#   - the kept files (storage/) include no GL, GLU or SDL header and nothing of the
#     presentation, the platform or the shell;
#   - nothing outside platform/ includes an SDL header.
# A broken rule fails with the file, its line and the include.
#
#   cmake -DSOURCE_DIR=<tree> [-DSTAMP=<file>] -P CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckLayers.cmake: SOURCE_DIR is not set")
endif()

set(SIMULATION_FORBIDDEN "<(GL|SDL)[/_.]|<SDL2/|\"(render|assets|platform|storage|app|tools)/|\"SDL")
set(STORAGE_FORBIDDEN "<(GL|SDL)[/_.]|<SDL2/|\"(render|assets|platform|app)/|\"SDL")
set(OUTSIDE_PLATFORM_FORBIDDEN "<SDL[/_.]|<SDL2/|\"SDL")

set(broken "")
function(check_folder folder forbidden what)
  file(GLOB_RECURSE files "${SOURCE_DIR}/${folder}/*.cpp" "${SOURCE_DIR}/${folder}/*.h")
  foreach(file ${files})
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${lines})
      if(line MATCHES "${forbidden}")
        file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
        string(STRIP "${line}" line)
        string(APPEND broken "  ${shown}: ${line} (${what})\n")
      endif()
    endforeach()
  endforeach()
  set(broken "${broken}" PARENT_SCOPE)
endfunction()

foreach(folder game sprites effects)
  check_folder(${folder} "${SIMULATION_FORBIDDEN}" "the simulation reaches outside only through its imports")
endforeach()
check_folder(storage "${STORAGE_FORBIDDEN}" "the kept files are plain files: no drawing, no platform, no shell")
foreach(folder render assets app tools bench fuzz)
  check_folder(${folder} "${OUTSIDE_PLATFORM_FORBIDDEN}" "only platform/ includes SDL")
endforeach()

if(NOT broken STREQUAL "")
  message(FATAL_ERROR "Includes that break the layers:\n${broken}")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
