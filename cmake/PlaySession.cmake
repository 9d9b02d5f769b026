# Plays a session with zexhost in a fresh root folder and compares the transcript with the expected one.
#
#   cmake -DZEXHOST=<program> -DSESSION=<session, relative to SOURCE> -DEXPECTED=<transcript>
#         -DSOURCE=<source root> -DWORK=<scratch folder> -P PlaySession.cmake

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/root")
set(ENV{ZEXHOST_ROOT} "${WORK}/root")
execute_process(
  COMMAND "${ZEXHOST}" "${SESSION}"
  WORKING_DIRECTORY "${SOURCE}"
  OUTPUT_VARIABLE transcript
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
file(WRITE "${WORK}/transcript.txt" "${transcript}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "zexhost ended with ${status}:\n${transcript}${errors}")
endif()
file(READ "${EXPECTED}" expected)
if(NOT transcript STREQUAL expected)
  message(FATAL_ERROR "The transcript (${WORK}/transcript.txt) differs from ${EXPECTED}:\n${transcript}")
endif()
