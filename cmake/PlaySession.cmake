# Plays a session with zexhost in a fresh root folder and compares the transcript with the expected one.
#
#   cmake -DZEXHOST=<program> -DSESSION=<session, relative to SOURCE> -DEXPECTED=<transcript>
#         -DSOURCE=<source root> -DWORK=<scratch folder> [-DANNOTATOR=<program>] [-DSTATUS=<exit status>]
#         -P PlaySession.cmake
#
# The session is to end with the exit status STATUS, 0 (played through) unless given.

if(NOT DEFINED STATUS)
  set(STATUS 0)
endif()
include("${CMAKE_CURRENT_LIST_DIR}/FreshRoot.cmake")
execute_process(
  COMMAND "${ZEXHOST}" "${SESSION}"
  WORKING_DIRECTORY "${SOURCE}"
  OUTPUT_VARIABLE transcript
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
file(WRITE "${WORK}/transcript.txt" "${transcript}")
if(NOT status EQUAL STATUS)
  message(FATAL_ERROR "zexhost ended with ${status}:\n${transcript}${errors}")
endif()
file(READ "${EXPECTED}" expected)
if(NOT transcript STREQUAL expected)
  message(FATAL_ERROR "The transcript (${WORK}/transcript.txt) differs from ${EXPECTED}:\n${transcript}")
endif()
