# The layers' include rules, checked over the source tree before the simulation builds:
#   - the simulation (game/, sprites/, effects/) includes no GL, GLU or SDL header and
#     nothing of the presentation (render/, assets/), the platform (platform/), the
#     kept files (storage/), the shell (app/) or the tools (tools/);
#   - the kept files (storage/) include no GL, GLU or SDL header and nothing of the
#     presentation, the platform or the shell;
#   - what the game ships (the shell app/, the replay replay/, and every layer below
#     them) includes nothing of the tools (tools/);
#   - the shell's library includes nothing of the replay, which is built over it: only
#     the program's entry (app/main.cpp) reaches both;
#   - nothing outside platform/ includes an SDL header;
#   - the simulation defines no mutable variable at namespace scope and no mutable
#     static one anywhere: its state lives in the Game.
# A broken rule fails with the file, its line and the include or the definition.
#
#   cmake -DSOURCE_DIR=<tree> [-DSTAMP=<file>] -P CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckLayers.cmake: SOURCE_DIR is not set")
endif()

set(SIMULATION_FORBIDDEN "<(GL|SDL)[/_.]|<SDL2/|\"(render|assets|platform|storage|app|tools)/|\"SDL")
set(STORAGE_FORBIDDEN "<(GL|SDL)[/_.]|<SDL2/|\"(render|assets|platform|app)/|\"SDL")
set(OUTSIDE_PLATFORM_FORBIDDEN "<SDL[/_.]|<SDL2/|\"SDL")
set(SHIPPED_FORBIDDEN "\"tools/")
set(SHELL_FORBIDDEN "\"(tools|replay)/")

set(broken "")
# Every file of the folder but those whose path (from the tree) matches `spared`.
function(check_folder folder forbidden what)
  set(spared "${ARGN}")
  file(GLOB_RECURSE files "${SOURCE_DIR}/${folder}/*.cpp" "${SOURCE_DIR}/${folder}/*.h")
  foreach(file ${files})
    file(RELATIVE_PATH relative "${SOURCE_DIR}" "${file}")
    if(spared AND relative MATCHES "${spared}")
      continue()
    endif()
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
foreach(folder render assets app replay tools bench fuzz)
  check_folder(${folder} "${OUTSIDE_PLATFORM_FORBIDDEN}" "only platform/ includes SDL")
endforeach()
foreach(folder render assets platform storage replay)
  check_folder(${folder} "${SHIPPED_FORBIDDEN}" "the game ships nothing of the tools")
endforeach()
check_folder(app "${SHIPPED_FORBIDDEN}" "the game ships nothing of the tools")
check_folder(app "${SHELL_FORBIDDEN}" "the replay is built over the shell: only the entry reaches it"
  "^app/main\\.cpp$")

# The statements of a simulation file that define mutable state outside the Game. The
# tree is formatted by its .clang-format, so a statement at namespace scope starts in the
# first column, and the braces say whether a line is at namespace scope (inside
# namespaces only) or inside a class, a function or an initialiser. A statement at
# namespace scope that is no function, type, alias or constant is a variable; so is a
# static one at any depth.
set(NOT_A_VARIABLE "^(#|}|(inline )?namespace|using|typedef|template|struct|class|union|enum|friend|static_assert|extern \"C\")")
set(CONSTANT "^((static|extern|inline|thread_local) )*(constexpr|consteval|constinit const|const) ")
function(check_state folder)
  file(GLOB_RECURSE files "${SOURCE_DIR}/${folder}/*.cpp" "${SOURCE_DIR}/${folder}/*.h")
  foreach(file ${files})
    file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
    file(READ "${file}" text)
    # One list item a line, with the characters a CMake list treats specially set aside.
    string(REPLACE ";" "@semicolon@" text "${text}")
    string(REPLACE "[" "@open@" text "${text}")
    string(REPLACE "]" "@close@" text "${text}")
    string(REPLACE "\\" "@backslash@" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(scopes "")  # one entry per open brace: N a namespace, O anything else
    set(number 0)
    set(inComment FALSE)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      if(inComment)
        if(NOT line MATCHES "\\*/")
          continue()
        endif()
        string(REGEX REPLACE "^.*\\*/" "" line "${line}")
        set(inComment FALSE)
      endif()
      string(REGEX REPLACE "/\\*([^*]|\\*[^/])*\\*/" "" line "${line}")
      if(line MATCHES "/\\*")
        string(REGEX REPLACE "/\\*.*$" "" line "${line}")
        set(inComment TRUE)
      endif()
      string(REGEX REPLACE "//.*$" "" line "${line}")
      string(REGEX REPLACE "\"([^\"@]|@backslash@.|@[a-z]+@)*\"" "\"\"" line "${line}")
      string(REGEX REPLACE "'([^'@]|@backslash@.|@[a-z]+@)'" "''" line "${line}")
      string(REPLACE "@semicolon@" ";" code "${line}")
      string(REPLACE "@open@" "[" code "${code}")
      string(REPLACE "@close@" "]" code "${code}")
      string(REPLACE "@backslash@" "\\" code "${code}")
      string(STRIP "${code}" stripped)
      # The declarator: what comes before an initialiser.
      string(REGEX REPLACE "(=|{).*$" "" declarator "${stripped}")
      set(variable FALSE)
      if(NOT scopes MATCHES "O" AND code MATCHES "^[A-Za-z_]" AND NOT stripped MATCHES "${NOT_A_VARIABLE}"
         AND NOT declarator MATCHES "\\(" AND (stripped MATCHES "[;=]" OR stripped MATCHES "{$"))
        set(variable TRUE)
      elseif(stripped MATCHES "^static " AND NOT declarator MATCHES "\\(")
        set(variable TRUE)
      endif()
      if(variable)
        # A constant, unless what it holds is a pointer to const (the pointer itself varies).
        set(mutable TRUE)
        if(stripped MATCHES "${CONSTANT}" AND NOT declarator MATCHES "\\*[ ]*[A-Za-z_][A-Za-z_0-9]*[ ]*(\\[|$)")
          set(mutable FALSE)
        endif()
        if(stripped MATCHES "^((static|extern|inline) )*constexpr ")
          set(mutable FALSE)
        endif()
        if(mutable)
          string(APPEND broken "  ${shown}:${number}: ${stripped} (the simulation's state lives in the Game)\n")
        endif()
      endif()
      # The braces of the line, in order.
      string(REGEX MATCHALL "[{}]" braces "${code}")
      set(opensNamespace FALSE)
      if(stripped MATCHES "^(inline )?namespace[^{]*{" OR stripped MATCHES "^extern \"C\" *{")
        set(opensNamespace TRUE)
      endif()
      foreach(brace IN LISTS braces)
        if(brace STREQUAL "{")
          if(opensNamespace)
            list(APPEND scopes N)
            set(opensNamespace FALSE)
          else()
            list(APPEND scopes O)
          endif()
        else()
          list(LENGTH scopes depth)
          if(depth GREATER 0)
            list(POP_BACK scopes)
          endif()
        endif()
      endforeach()
    endforeach()
  endforeach()
  set(broken "${broken}" PARENT_SCOPE)
endfunction()

foreach(folder game sprites effects)
  check_state(${folder})
endforeach()

if(NOT broken STREQUAL "")
  message(FATAL_ERROR "Includes and definitions that break the layers:\n${broken}")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
