# Runs a program and checks its exit status and output:
#   cmake -DCMD="prog;arg;..." -DSTATUS=N -DMATCH="regex;regex" [-DINPUT=file] -P expect_run.cmake
if(DEFINED INPUT)
  execute_process(COMMAND ${CMD} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err
                  INPUT_FILE ${INPUT})
else()
  execute_process(COMMAND ${CMD} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
endif()
set(all "${out}${err}")
if(NOT rc EQUAL STATUS)
  message(FATAL_ERROR "exit status ${rc}, expected ${STATUS}\n${all}")
endif()
foreach(re IN LISTS MATCH)
  if(NOT all MATCHES "${re}")
    message(FATAL_ERROR "output does not match \"${re}\"\n${all}")
  endif()
endforeach()
message("${all}")
