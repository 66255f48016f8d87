# Runs the monkey on a broken level until it reports the violation, then runs the replay script
# it wrote: the script's checks must all pass but the last one, which fails where the monkey
# found the violation.
#   cmake -DPROGRAM=prog -DARGS="--monkey;N;..." -P reproduce.cmake
execute_process(COMMAND ${PROGRAM} ${ARGS} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "the monkey's exit status is ${rc}, expected 1\n${out}${err}")
endif()
if(NOT out MATCHES "monkey: replay it: [^\n]* ([^ \n]+\\.replay)\n")
  message(FATAL_ERROR "no replay script named\n${out}")
endif()
set(script ${CMAKE_MATCH_1})
file(READ ${script} text)
string(REGEX MATCHALL "\n" ends "${text}")
list(LENGTH ends count)
execute_process(COMMAND ${PROGRAM} ${script} RESULT_VARIABLE rc OUTPUT_VARIABLE replayed
                ERROR_VARIABLE err)
file(REMOVE ${script})
if(NOT rc EQUAL 1 OR NOT replayed MATCHES "\n[1-9][0-9]* passed, 1 failed\n")
  message(FATAL_ERROR "the script does not fail exactly once (status ${rc})\n${replayed}${err}")
endif()
if(NOT replayed MATCHES "\\.replay:${count}: ")
  message(FATAL_ERROR "the failing check is not the script's last line (${count})\n${replayed}")
endif()
message("${out}${replayed}")
