cmake_minimum_required(VERSION 3.20)
# Runs PROGRAM with ARGS and checks its exit status and output against either EXPECTED (a
# file: `exit N`, then lines that must each appear; @SCRIPT@ is SCRIPT) or STATUS and LINE.
execute_process(COMMAND ${PROGRAM} ${ARGS}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(output "${out}${err}")

if(DEFINED EXPECTED)
  file(STRINGS ${EXPECTED} lines)
  list(POP_FRONT lines first)
  string(REGEX REPLACE "^exit " "" STATUS "${first}")
  set(wanted)
  foreach(line IN LISTS lines)
    string(REPLACE "@SCRIPT@" "${SCRIPT}" line "${line}")
    list(APPEND wanted "${line}")
  endforeach()
else()
  set(wanted "${LINE}")
endif()

if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}; the output:\n${output}")
endif()
foreach(line IN LISTS wanted)
  string(FIND "${output}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the output lacks:\n  ${line}\nthe output:\n${output}")
  endif()
endforeach()
