# Runs the layer check over this small tree, which holds one fault of each
# kind, and passes only when the check fails naming exactly these faults.
#   cmake -DCHECK=<check_layers.cmake> -P expect_faults.cmake
cmake_minimum_required(VERSION 3.25)

set(expected
    "src/cli/command.cpp: #include <widgets/field.h> is src/widgets/field.h (ui: cli sees only core, render, cli)"
    "src/core/plain.cpp: #include \"widgets/field.h\" is src/widgets/field.h (ui: core sees only core)"
    "src/core/relative.cpp: #include \"../widgets/field.h\" is src/widgets/field.h (ui: core sees only core)"
    "src/crossover/link.cpp: #include \"../boxtools/portwindow.h\" is src/boxtools/portwindow.h (a window's header stays in src/boxtools)"
    "src/crossover/link.cpp: #include \"../mainwindow/mainwindow.h\" is src/mainwindow/mainwindow.h (a window's header stays in src/mainwindow)"
    "src/crossover/link.cpp: #include \"../mainwindow/mainwindow.h\" is src/mainwindow/mainwindow.h (only mainwindow, shell, app may include it)"
    "src/crossover/link.cpp: connect(a, &A::changed, <lambda> (connect needs a context object)"
    "src/files/loose.h: belongs to no library (list it in its folder's CMakeLists.txt)")

get_filename_component(here "${CMAKE_CURRENT_LIST_FILE}" DIRECTORY)
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${here} -DLAYERS=${here}/layers.txt -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(result EQUAL 0)
  message(FATAL_ERROR "The layer check passed a tree full of faults:\n${out}${err}")
endif()
string(REGEX MATCHALL "\n +src/[^\n]+" found "${err}")
list(TRANSFORM found REPLACE "^\n +" "")
foreach(fault IN LISTS expected)
  list(FIND found "${fault}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The layer check missed:\n  ${fault}\nIt said:\n${err}")
  endif()
endforeach()
list(LENGTH found n_found)
list(LENGTH expected n_expected)
if(NOT n_found EQUAL n_expected)
  message(FATAL_ERROR "The layer check found other faults than these:\n${err}")
endif()
message(STATUS "layer check caught all ${n_expected} faults")
