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
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/root")
set(ENV{ZEXHOST_ROOT} "${WORK}/root")
# With ANNOTATOR given, the stand-in Annotator is installed into the root first, as its installer would.
if(ANNOTATOR)
  execute_process(
    COMMAND bash "${SOURCE}/scripts/install-annotator.sh" "${WORK}/root" "${ANNOTATOR}"
    RESULT_VARIABLE installed)
  if(NOT installed EQUAL 0)
    message(FATAL_ERROR "The Annotator could not be installed into ${WORK}/root")
  endif()
endif()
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
