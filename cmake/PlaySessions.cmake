# Plays sessions with zexhost, one run each, in one fresh root folder, so that what a run saves is
# there for the next, and compares each transcript with the expected one. With SAME_LISTS set, the
# lines the `list` steps print must also be the same in every run. With CODEPAGES, each run has the
# system code page given for it (ZEXHOST_CODEPAGE), as a project moves between machines.
#
#   cmake -DZEXHOST=<program> -DSESSIONS=<session|...> -DEXPECTED=<transcript|...>
#         -DSOURCE=<source root> -DWORK=<scratch folder> [-DSAME_LISTS=ON] [-DANNOTATOR=<program>]
#         [-DCODEPAGES=<page|...>] -P PlaySessions.cmake

string(REPLACE "|" ";" SESSIONS "${SESSIONS}")
string(REPLACE "|" ";" EXPECTED "${EXPECTED}")
string(REPLACE "|" ";" CODEPAGES "${CODEPAGES}")
include("${CMAKE_CURRENT_LIST_DIR}/FreshRoot.cmake")
list(LENGTH SESSIONS count)
math(EXPR last "${count} - 1")
set(first_list "")
foreach(index RANGE ${last})
  list(GET SESSIONS ${index} session)
  list(GET EXPECTED ${index} expected_file)
  if(CODEPAGES)
    list(GET CODEPAGES ${index} page)
    set(ENV{ZEXHOST_CODEPAGE} "${page}")
  endif()
  execute_process(
    COMMAND "${ZEXHOST}" "${session}"
    WORKING_DIRECTORY "${SOURCE}"
    OUTPUT_VARIABLE transcript
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)
  file(WRITE "${WORK}/transcript-${index}.txt" "${transcript}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "zexhost ended with ${status} on ${session}:\n${transcript}${errors}")
  endif()
  file(READ "${expected_file}" expected)
  if(NOT transcript STREQUAL expected)
    message(FATAL_ERROR "The transcript (${WORK}/transcript-${index}.txt) differs from ${expected_file}:\n${transcript}")
  endif()
  if(SAME_LISTS)
    # What a `list` step printed: the lines after "> list" up to the next step's line.
    string(REGEX MATCH "> list\n(  [^\n]*\n)*" listed "${transcript}")
    if(listed STREQUAL "")
      message(FATAL_ERROR "${session} lists nothing")
    endif()
    if(index EQUAL 0)
      set(first_list "${listed}")
    elseif(NOT listed STREQUAL first_list)
      message(FATAL_ERROR "${session} lists otherwise than the first run:\n${listed}\nagainst\n${first_list}")
    endif()
  endif()
endforeach()
