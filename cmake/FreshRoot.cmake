# Makes WORK a fresh scratch folder whose root folder, WORK/root, is the host's (ZEXHOST_ROOT) for the
# runs of zexhost that follow. With ANNOTATOR given, the stand-in Annotator is installed into the root
# first, as its installer would. Included by the scripts that run zexhost.

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/root")
set(ENV{ZEXHOST_ROOT} "${WORK}/root")
if(ANNOTATOR)
  execute_process(
    COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/../scripts/install-annotator.sh" "${WORK}/root" "${ANNOTATOR}"
    RESULT_VARIABLE installed)
  if(NOT installed EQUAL 0)
    message(FATAL_ERROR "The Annotator could not be installed into ${WORK}/root")
  endif()
endif()
