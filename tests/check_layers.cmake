# The layering of the source tree, checked by ctest:
#   cmake -DROOT=<source folder> -DLAYERS=<layer file> -P tests/check_layers.cmake
#
# LAYERS names the files of each library, one line per library:
#   core=<absolute paths of kavelo_core's sources, separated by ;>
#   render=... ui=... cli=...
# (the build writes it from the targets' sources; the failing fixture in
# tests/layers/ carries its own). A header belongs to the library of the
# source file beside it with the same name, or to the library it is listed in;
# a header of src/core is core.
#
# Every #include, "..." or <...>, is resolved to its file as the compiler
# would find it (beside the including file first, then under src/), so a
# relative form such as "../mainwindow/mainwindow.h" is caught like the folder
# form. Then:
# - core includes only core headers; render only core and render headers;
#   the command line (src/cli) no header of the window library.
# - A window's header (*window.h) is included in src/ only inside its own
#   folder; the program's assembly (src/app) may include any, and the shell
#   the main window's.
# - Only src/mainwindow, src/shell and src/app include a src/mainwindow
#   header; only src/shell and src/app include a src/shell header. Every other
#   window reaches the program through src/widgets/services.h. This holds for
#   src/ and the test kit (tests/support); a window test may drive the program
#   through the shell.
# - connect() always names a receiver or context object before a lambda, so
#   a connection ends with the object it uses (the rule QT_NO_CONTEXTLESS_CONNECT
#   states, which Qt 6.4 does not enforce yet).

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT OR NOT LAYERS)
  message(FATAL_ERROR "ROOT and LAYERS must be set")
endif()
cmake_path(ABSOLUTE_PATH ROOT NORMALIZE)
string(REGEX REPLACE "/$" "" ROOT "${ROOT}")

# --- which library each file belongs to -----------------------------------
file(STRINGS "${LAYERS}" layer_lines)
set(libraries "")
foreach(line IN LISTS layer_lines)
  if(line MATCHES "^([a-z]+)=(.*)$")
    set(library "${CMAKE_MATCH_1}")
    string(REPLACE "|" ";" sources "${CMAKE_MATCH_2}")
    list(APPEND libraries ${library})
    foreach(source IN LISTS sources)
      if(NOT IS_ABSOLUTE "${source}")
        set(source "${ROOT}/${source}")
      endif()
      cmake_path(NORMAL_PATH source)
      # The header beside a source file shares its library.
      string(REGEX REPLACE "\\.(cpp|h)$" "" stem "${source}")
      set("layer_of_${stem}" ${library})
    endforeach()
  endif()
endforeach()

# The library of a file under src/, or "" when it belongs to none.
function(layer_of path out)
  string(REGEX REPLACE "\\.(cpp|h)$" "" stem "${path}")
  if(DEFINED "layer_of_${stem}")
    set(${out} "${layer_of_${stem}}" PARENT_SCOPE)
  elseif(path MATCHES "^${ROOT}/src/core/")
    set(${out} core PARENT_SCOPE)
  elseif(path MATCHES "^${ROOT}/src/cli/")
    set(${out} cli PARENT_SCOPE)
  elseif(path MATCHES "^${ROOT}/src/app/")
    set(${out} app PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

# The file an include names, as the compiler finds it: beside the including
# file, then under src/ (the include folder of every target). "" for a header
# from outside the tree (Qt, the standard library, generated ui_ headers).
function(resolve_include from_dir name out)
  foreach(base IN ITEMS "${from_dir}" "${ROOT}/src")
    set(candidate "${base}/${name}")
    cmake_path(NORMAL_PATH candidate)
    if(EXISTS "${candidate}" AND NOT IS_DIRECTORY "${candidate}")
      set(${out} "${candidate}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

set(allowed_core core)
set(allowed_render core render)
set(allowed_cli core render cli)

file(GLOB_RECURSE files RELATIVE ${ROOT}
     ${ROOT}/src/*.h ${ROOT}/src/*.cpp ${ROOT}/tests/*.h ${ROOT}/tests/*.cpp
     ${ROOT}/bench/*.cpp ${ROOT}/fuzz/*.cpp)
# The failing fixture is checked by its own test, not as part of the tree.
list(FILTER files EXCLUDE REGEX "^tests/layers/")

set(ws "[ \t\r\n]*")
set(faults "")
foreach(file IN LISTS files)
  string(REGEX MATCH "^(src|tests|bench|fuzz)/([^/]+)/" _ "${file}")
  set(area "${CMAKE_MATCH_1}")
  set(folder "${CMAKE_MATCH_2}")
  set(path "${ROOT}/${file}")
  get_filename_component(dir "${path}" DIRECTORY)
  file(READ "${path}" text)

  set(layer "")
  if(area STREQUAL "src")
    layer_of("${path}" layer)
    if(file MATCHES "\\.h$" AND layer STREQUAL "")
      list(APPEND faults "${file}: belongs to no library (list it in its folder's CMakeLists.txt)")
    endif()
  endif()

  string(REGEX MATCHALL "#[ \t]*include[ \t]*[\"<][^\">]+[\">]" includes "${text}")
  foreach(include IN LISTS includes)
    string(REGEX REPLACE "^#[ \t]*include[ \t]*[\"<]([^\">]+)[\">]$" "\\1" name "${include}")
    resolve_include("${dir}" "${name}" target)
    if(target STREQUAL "" OR NOT target MATCHES "^${ROOT}/src/([^/]+)/([^/]+)$")
      continue()
    endif()
    set(target_folder "${CMAKE_MATCH_1}")
    set(target_name "${CMAKE_MATCH_2}")
    file(RELATIVE_PATH target_file "${ROOT}" "${target}")
    layer_of("${target}" target_layer)

    # The libraries: what each may see.
    if(DEFINED allowed_${layer} AND NOT target_layer IN_LIST allowed_${layer})
      if(target_layer STREQUAL "")
        set(target_layer "no library")
      endif()
      list(JOIN allowed_${layer} ", " visible)
      list(APPEND faults
           "${file}: ${include} is ${target_file} (${target_layer}: ${layer} sees only ${visible})")
    endif()

    # A window's header stays in its folder.
    if(area STREQUAL "src" AND target_name MATCHES "window\\.h$"
       AND NOT folder STREQUAL target_folder AND NOT folder STREQUAL "app"
       AND NOT (folder STREQUAL "shell" AND target_folder STREQUAL "mainwindow"))
      list(APPEND faults "${file}: ${include} is ${target_file} (a window's header stays in src/${target_folder})")
    endif()

    # The main window and the shell are reached through the services.
    if(area STREQUAL "src" OR file MATCHES "^tests/support/")
      set(allowed_folders "")
      if(target_folder STREQUAL "mainwindow")
        set(allowed_folders mainwindow shell app)
      elseif(target_folder STREQUAL "shell")
        set(allowed_folders shell app)
      endif()
      if(allowed_folders AND NOT folder IN_LIST allowed_folders)
        list(JOIN allowed_folders ", " who)
        list(APPEND faults "${file}: ${include} is ${target_file} (only ${who} may include it)")
      endif()
    endif()
  endforeach()

  # connect(sender, &Class::signal, [lambda...]): no context object.
  string(REGEX MATCHALL
         "connect\\(${ws}[^,;()]+(\\([^()]*\\))?${ws},${ws}&[A-Za-z0-9_:]+${ws},${ws}\\["
         contextless "${text}")
  # A "[" would keep CMake from splitting the list.
  string(REPLACE "[" "" contextless "${contextless}")
  foreach(call IN LISTS contextless)
    string(REGEX REPLACE "[ \t\r\n]+" " " call "${call}")
    string(STRIP "${call}" call)
    list(APPEND faults "${file}: ${call} <lambda> (connect needs a context object)")
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " report)
  message(FATAL_ERROR "Layering faults:\n  ${report}")
endif()
list(LENGTH files count)
message(STATUS "layers: ${count} files checked")
