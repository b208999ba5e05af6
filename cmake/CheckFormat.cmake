# Fails when a source, test, tool or benchmark file is not in the style of .clang-format,
# and names the files. Input: DEADHALL_SOURCE_DIR and DEADHALL_FORMAT_ROOTS (folders under
# it). Run by the FormatStyle test through `cmake -P`; fix with
#   git ls-files '*.h' '*.cpp' | xargs clang-format -i

find_program(clang_format NAMES clang-format clang-format-14)
if(NOT clang_format)
  message(FATAL_ERROR "clang-format is missing: scripts/test installs it")
endif()
if(DEADHALL_FORMAT_ROOTS MATCHES "[ ]")
  separate_arguments(DEADHALL_FORMAT_ROOTS UNIX_COMMAND "${DEADHALL_FORMAT_ROOTS}")
endif()
set(patterns "")
foreach(root IN LISTS DEADHALL_FORMAT_ROOTS)
  list(APPEND patterns ${DEADHALL_SOURCE_DIR}/${root}/*.h ${DEADHALL_SOURCE_DIR}/${root}/*.cpp)
endforeach()
file(GLOB_RECURSE files RELATIVE ${DEADHALL_SOURCE_DIR} ${patterns})
list(REMOVE_DUPLICATES files)
# One run over every file; its complaints start "FILE:LINE:COL: error:".
execute_process(COMMAND ${clang_format} --dry-run --Werror --style=file ${files}
  WORKING_DIRECTORY ${DEADHALL_SOURCE_DIR} RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE complaints)
if(NOT result EQUAL 0)
  string(REGEX MATCHALL "[^\n]+:[0-9]+:[0-9]+: error:" located "${complaints}")
  set(unformatted "")
  foreach(line IN LISTS located)
    string(REGEX REPLACE ":[0-9]+:[0-9]+: error:$" "" file "${line}")
    list(APPEND unformatted "${file}")
  endforeach()
  list(REMOVE_DUPLICATES unformatted)
  list(JOIN unformatted "\n  " listed)
  message(FATAL_ERROR "Not in the code's style (clang-format -i FILE puts them right):\n  ${listed}")
endif()
