# The layering of the source tree, checked by ctest:
#   cmake -DROOT=<source folder> -P tests/check_layers.cmake
#
# - Only src/mainwindow, src/shell and src/app include a src/mainwindow header;
#   only src/shell and src/app include a src/shell header. Every other window
#   reaches the program through src/widgets/services.h.
# - connect() always names a receiver or context object before a lambda, so
#   a connection ends with the object it uses (the rule QT_NO_CONTEXTLESS_CONNECT
#   states, which Qt 6.4 does not enforce yet).
# The include rule holds for src/ and the test kit (tests/support); a window
# test may drive the program through the shell.

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
  message(FATAL_ERROR "ROOT is not set")
endif()

file(GLOB_RECURSE files RELATIVE ${ROOT}
     ${ROOT}/src/*.h ${ROOT}/src/*.cpp ${ROOT}/tests/*.h ${ROOT}/tests/*.cpp
     ${ROOT}/bench/*.cpp ${ROOT}/fuzz/*.cpp)

set(ws "[ \t\r\n]*")
set(faults "")
foreach(file IN LISTS files)
  string(REGEX MATCH "^(src|tests|bench|fuzz)/([^/]+)/" _ "${file}")
  set(folder "${CMAKE_MATCH_2}")
  file(READ ${ROOT}/${file} text)

  set(includes "")
  if(file MATCHES "^src/" OR file MATCHES "^tests/support/")
    string(REGEX MATCHALL "#include \"(mainwindow|shell)/[^\"]+\"" includes "${text}")
  endif()
  foreach(include IN LISTS includes)
    string(REGEX MATCH "\"(mainwindow|shell)/" _ "${include}")
    set(layer "${CMAKE_MATCH_1}")
    if(layer STREQUAL "mainwindow")
      set(allowed mainwindow shell app)
    else()
      set(allowed shell app)
    endif()
    if(NOT folder IN_LIST allowed)
      list(JOIN allowed ", " who)
      list(APPEND faults "${file}: ${include} (only ${who} may include it)")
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
    list(APPEND faults "${file}: ${call} <lambda> (connect needs a context object)")
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " report)
  message(FATAL_ERROR "Layering faults:\n  ${report}")
endif()
list(LENGTH files count)
message(STATUS "layers: ${count} files checked")
