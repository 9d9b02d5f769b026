# Build helpers shared by every layer, the stand-in host and the tests.

set(MORVAINE_WARNINGS -Wall -Wextra)

# The layer table the layering test reads: one line per layer, "folder:dependency-folder ...".
set(MORVAINE_LAYER_TABLE "${CMAKE_BINARY_DIR}/layers.txt")
file(WRITE "${MORVAINE_LAYER_TABLE}" "")

# morvaine_layer(<name> DIR <folder> SOURCES <files...> DEPENDS <layers...> [LIBS <other targets...>])
#
# One static, position-independent library per framework layer. The sources are listed by hand: the
# list is the layer's table of contents. DEPENDS names the layers it stands on directly; the layering
# test allows a file to include its own layer, those layers and what they stand on, and host/.
function(morvaine_layer name)
  cmake_parse_arguments(ARG "" "DIR" "SOURCES;DEPENDS;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_compile_options(${name} PRIVATE ${MORVAINE_WARNINGS})
  # Compiled into the module, which exports only the two functions of the entry protocol.
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(${name} PUBLIC host ${ARG_DEPENDS} ${ARG_LIBS})
  set(dependency_dirs "")
  foreach(dependency IN LISTS ARG_DEPENDS)
    get_target_property(dependency_dir ${dependency} MORVAINE_LAYER_DIR)
    list(APPEND dependency_dirs "${dependency_dir}")
  endforeach()
  list(JOIN dependency_dirs " " dependency_text)
  file(APPEND "${MORVAINE_LAYER_TABLE}" "${ARG_DIR}:${dependency_text}\n")
  set_property(TARGET ${name} PROPERTY MORVAINE_LAYER_DIR "${ARG_DIR}")
endfunction()

# morvaine_tests(<name> SOURCES <files...> LIBS <targets...>)
#
# One test executable per layer. Every test runs in its own process (the module's static state
# outlives a test), with a fixed time zone.
function(morvaine_tests name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_SOURCES)
    return()  # a layer whose tests are still to come
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${MORVAINE_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} testsupport GTest::gtest GTest::gmock GTest::gtest_main)
  # Every test file includes GoogleTest; parsing it once per executable saves most of a test's build.
  target_precompile_headers(${name} PRIVATE <gtest/gtest.h> <gmock/gmock.h> <string> <vector> <memory>)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "TZ=UTC0")
endfunction()
