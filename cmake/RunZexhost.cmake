# Runs zexhost once in the folder RUN_IN and holds it to its exit status and to a text its output holds.
#
#   cmake -DZEXHOST=<program> -DARGUMENTS=<arguments, separated by |> -DRUN_IN=<folder> -DSTATUS=<status>
#         -DEXPECTED=<text of the standard output or error> -DWORK=<scratch folder> [-DANNOTATOR=<program>]
#         -P RunZexhost.cmake

include("${CMAKE_CURRENT_LIST_DIR}/FreshRoot.cmake")
string(REPLACE "|" ";" arguments "${ARGUMENTS}")
execute_process(
  COMMAND "${ZEXHOST}" ${arguments}
  WORKING_DIRECTORY "${RUN_IN}"
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
if(NOT status EQUAL STATUS)
  message(FATAL_ERROR "zexhost ended with ${status}, not ${STATUS}:\n${output}${errors}")
endif()
string(FIND "${output}${errors}" "${EXPECTED}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "zexhost did not say \"${EXPECTED}\":\n${output}${errors}")
endif()
