# Build helpers shared by every layer, the stand-in host and the tests.

include(CheckPIESupported)
check_pie_supported()

set(MORVAINE_WARNINGS -Wall -Wextra)

# Most of a clean build is parsing the same headers and compiling the same inline functions and templates
# again in every file. Two things cut that down, both for the libraries and for the tests:
# - Batches (unity builds): the files of a library are compiled a few at a time as one, so that what they
#   share is parsed and compiled once per batch. Helpers in a file's anonymous namespace then need names
#   the other files of its batch do not use; a file whose helpers clash with another's is compiled on its
#   own (the source property SKIP_UNITY_BUILD_INCLUSION). A batch can also hide an include that one of
#   its files lacks: configure with -DZEX_UNITY_BUILD=OFF to compile every file on its own.
# - Precompiled headers: the standard and third-party headers most files include are parsed once per
#   library (-DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON leaves them out, which shows a file that relies on them
#   without including them).
option(ZEX_UNITY_BUILD "Compile the files of the libraries and of the tests in batches" ON)
set(MORVAINE_STANDARD_HEADERS
  <algorithm> <cmath> <cstdint> <cstring> <functional> <map> <memory> <optional> <string> <utility> <vector>)

# morvaine_batches(<target> <size>)
#
# Compiles the target's files in batches of that many (with ZEX_UNITY_BUILD on).
function(morvaine_batches target size)
  if(ZEX_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${size})
  endif()
endfunction()

# The tests' own code is compiled once and run once per build, so compiling it fast matters more than
# running it fast: it is compiled at this level whatever CMAKE_CXX_FLAGS gives the code under test (a
# target's options come after CMAKE_CXX_FLAGS, and the last -O wins).
set(ZEX_TEST_OPTIMIZATION "-O0" CACHE STRING "The optimisation option of the tests' own code")

# The sanitizer build checks the framework and the product with every UndefinedBehaviorSanitizer check.
# The code that only drives them, the tests' own and the stand-in host's, leaves out the three checks
# that instrument every pointer use (alignment, null and the dynamic type of a member call): they are
# a third of that code's build, a null pointer is still caught where it is used, and the checks that
# remain (overflow, shifts, bounds, conversions, loads of bools and enums, missing returns) still apply.
set(MORVAINE_HARNESS_OPTIONS "")
if(ZEX_SANITIZE)
  set(MORVAINE_HARNESS_OPTIONS -fno-sanitize=alignment,null,vptr -fno-sanitize-address-use-after-scope)
endif()

# The layer table the layering test reads: one line per layer, in link order (lowest first),
# "folder:dependency-folder ...".
set(MORVAINE_LAYER_TABLE "${CMAKE_BINARY_DIR}/layers.txt")
file(WRITE "${MORVAINE_LAYER_TABLE}" "")
# The layers by target name in the same order; the module links them all.
set_property(GLOBAL PROPERTY MORVAINE_LAYERS "")
# The object library that defines the entry hooks of the product (CreateAddon, DestroyAddon,
# ShowInternalErrorAlert), as the layer that has them declares it.
set_property(GLOBAL PROPERTY MORVAINE_ENTRY_HOOKS "")
# The layer whose precompiled headers the others reuse: the first one declared.
set_property(GLOBAL PROPERTY MORVAINE_HEADERS_LAYER "")
# The layer that owns the add-on object: its tests and those of every layer above it link the support
# for a started add-on, and (without the product) the tests' own entry hooks.
set(MORVAINE_ADDON_LAYER runtime)

# morvaine_layer(<name> DIR <folder> SOURCES <files...> DEPENDS <layers...> [LIBS <other targets...>]
#                [ENTRY_HOOKS <object library>])
#
# One static, position-independent library per framework layer, registered for the module's link line
# and the layer table. The sources are listed by hand: the list is the layer's table of contents.
# DEPENDS names the layers it stands on directly, each declared before it; the layering test allows a
# file to include its own layer, those layers and what they stand on, and host/. ENTRY_HOOKS names the
# object library of the layer that defines the product's entry hooks.
#
# With ZEX_TESTS on, tests/<name>/CMakeLists.txt, when there is one, lists the layer's tests (into the
# target <name>_tests): they become one executable that links the layer, the simulated host and the
# test support. From the runtime up it links the support for a started add-on and the entry hooks as
# well: the layer's own when it names them, else the tests' (testproducthooks).
function(morvaine_layer name)
  cmake_parse_arguments(ARG "" "DIR;ENTRY_HOOKS" "SOURCES;DEPENDS;LIBS" ${ARGN})
  get_property(layers GLOBAL PROPERTY MORVAINE_LAYERS)
  set(dependency_dirs "")
  set(closure ${name})
  foreach(dependency IN LISTS ARG_DEPENDS)
    if(NOT dependency IN_LIST layers)
      message(FATAL_ERROR "The layer ${name} stands on ${dependency}, which is not a layer declared before it")
    endif()
    get_target_property(dependency_dir ${dependency} MORVAINE_LAYER_DIR)
    get_target_property(dependency_closure ${dependency} MORVAINE_LAYER_CLOSURE)
    list(APPEND dependency_dirs "${dependency_dir}")
    list(APPEND closure ${dependency_closure})
  endforeach()
  list(REMOVE_DUPLICATES closure)

  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_compile_options(${name} PRIVATE ${MORVAINE_WARNINGS})
  # Compiled into the module, which exports only the two functions of the entry protocol.
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(${name} PUBLIC host ${ARG_DEPENDS} ${ARG_LIBS})
  morvaine_batches(${name} 12)
  # The layers are compiled alike, so the first one's precompiled headers serve them all.
  get_property(headers_layer GLOBAL PROPERTY MORVAINE_HEADERS_LAYER)
  if(headers_layer)
    target_precompile_headers(${name} REUSE_FROM ${headers_layer})
  else()
    target_precompile_headers(${name} PRIVATE ${MORVAINE_STANDARD_HEADERS})
    set_property(GLOBAL PROPERTY MORVAINE_HEADERS_LAYER ${name})
  endif()
  set_target_properties(${name} PROPERTIES MORVAINE_LAYER_DIR "${ARG_DIR}" MORVAINE_LAYER_CLOSURE "${closure}")

  list(JOIN dependency_dirs " " dependency_text)
  file(APPEND "${MORVAINE_LAYER_TABLE}" "${ARG_DIR}:${dependency_text}\n")
  set_property(GLOBAL APPEND PROPERTY MORVAINE_LAYERS ${name})
  if(ARG_ENTRY_HOOKS)
    set_property(GLOBAL PROPERTY MORVAINE_ENTRY_HOOKS ${ARG_ENTRY_HOOKS})
  endif()

  set(tests_dir "${PROJECT_SOURCE_DIR}/tests/${name}")
  if(NOT ZEX_TESTS OR NOT EXISTS "${tests_dir}/CMakeLists.txt")
    return()  # a layer whose tests are still to come
  endif()
  add_executable(${name}_tests)
  set_target_properties(${name}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests/${name}")
  # As in the module: the support and the hooks, which call into the layers, then the layers of the
  # closure, highest first, then the stub, which defines the host calls they make.
  if(MORVAINE_ADDON_LAYER IN_LIST closure)
    if(ARG_ENTRY_HOOKS)
      set(entry_hooks ${ARG_ENTRY_HOOKS})
    else()
      set(entry_hooks testproducthooks)
    endif()
    target_link_libraries(${name}_tests PRIVATE addontesting ${entry_hooks} freshmodule)
  endif()
  set(linked_layers "")
  foreach(layer IN LISTS layers ITEMS ${name})
    if(layer IN_LIST closure)
      list(PREPEND linked_layers ${layer})
    endif()
  endforeach()
  target_link_libraries(${name}_tests PRIVATE ${linked_layers} stub hostlibs hostsim)
  add_subdirectory("${tests_dir}" "${CMAKE_BINARY_DIR}/tests/${name}")
  morvaine_test_executable(${name}_tests)
endfunction()

# morvaine_test_code(<target>)
#
# What every target of the tests' own code shares: the warnings, the optimisation level of test code,
# GoogleTest's headers parsed once for all of them (testsupport parses them, the others reuse its
# result), and position-dependent code: every shard of tests starts a process, and a position-dependent
# program starts without relocating itself, which is half of a test's start in the sanitizer build.
function(morvaine_test_code target)
  target_compile_options(${target} PRIVATE ${MORVAINE_WARNINGS} ${MORVAINE_HARNESS_OPTIONS} ${ZEX_TEST_OPTIMIZATION})
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
  if(target STREQUAL "testsupport")
    target_precompile_headers(${target} PRIVATE <gtest/gtest.h> <gmock/gmock.h> ${MORVAINE_STANDARD_HEADERS}
      <filesystem> <fstream>)
  else()
    target_precompile_headers(${target} REUSE_FROM testsupport)
  endif()
endfunction()

# How the tests run. Starting a sanitized program costs more than most tests take, and every test program
# passes when it is run whole, so each program's tests are spread over a few processes (GoogleTest's
# shards: the n-th of k runs every k-th test). A test that needs a process of its own, or one so long
# that it would hold up its shard, is named to morvaine_test_executable with ALONE.
# ZEX_TEST_PROCESS_PER_TEST runs every test in its own process, with CTest naming each one, which shows a
# test that relies on what another left behind.
option(ZEX_TEST_PROCESS_PER_TEST "Run every test in a process of its own" OFF)
set(ZEX_TESTS_PER_SHARD 60 CACHE STRING "About how many tests one process of a test program runs")
# A guard against a test that hangs, not a measure of speed: every CTest entry runs in seconds, even with
# the sanitizers, and one that runs this long has stopped making progress.
set(ZEX_TEST_TIMEOUT 300 CACHE STRING "Seconds after which CTest stops a test entry as hung")

# morvaine_guard_tests()
#
# Gives every CTest entry registered so far in the calling folder the timeout ZEX_TEST_TIMEOUT.
function(morvaine_guard_tests)
  get_property(entries DIRECTORY PROPERTY TESTS)
  if(entries)
    set_tests_properties(${entries} PROPERTIES TIMEOUT ${ZEX_TEST_TIMEOUT})
  endif()
endfunction()

# morvaine_test_executable(<target> [ALONE <test pattern>...])
#
# Makes a test executable of a target whose sources are listed: it links the test support and
# GoogleTest, and its tests run in shards (above), with a fixed time zone. Each ALONE pattern (a
# GoogleTest filter, such as `Suite.Test` or `Suite.*`) names tests that run in a process of their own.
function(morvaine_test_executable target)
  cmake_parse_arguments(ARG "" "" "ALONE" ${ARGN})
  morvaine_test_code(${target})
  target_link_libraries(${target} PRIVATE testsupport GTest::gtest GTest::gmock GTest::gtest_main)
  get_target_property(output_dir ${target} RUNTIME_OUTPUT_DIRECTORY)
  if(NOT output_dir)
    get_target_property(output_dir ${target} BINARY_DIR)
  endif()
  # Much of a test file's build is parsing the headers it shares with the others and compiling the
  # templates they share: that is done once per batch of files compiled as one.
  morvaine_batches(${target} 24)
  # A layer's tests/<layer>/CMakeLists.txt names its ALONE tests in the target's property MORVAINE_ALONE.
  get_target_property(alone_property ${target} MORVAINE_ALONE)
  if(NOT alone_property)
    set(alone_property "")
  endif()
  morvaine_test_runs(${target} "${output_dir}" ${ARG_ALONE} ${alone_property})
endfunction()

# morvaine_test_runs(<target> <working folder> [<alone pattern>...])
#
# The CTest entries of a test program: one per shard and one per ALONE pattern, or one per test with
# ZEX_TEST_PROCESS_PER_TEST. The number of shards follows the number of TEST lines in the program's
# sources, so that a shard of every program takes about as long, and the largest start first.
function(morvaine_test_runs target working_dir)
  set(alone ${ARGN})
  if(ZEX_TEST_PROCESS_PER_TEST)
    gtest_discover_tests(${target}
      DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY "${working_dir}"
      PROPERTIES ENVIRONMENT "TZ=UTC0" TIMEOUT ${ZEX_TEST_TIMEOUT})
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(test_count 0)
  foreach(source IN LISTS sources)
    if(NOT IS_ABSOLUTE "${source}")
      set(source "${source_dir}/${source}")
    endif()
    if(source MATCHES "\\.cpp$" AND EXISTS "${source}")
      file(STRINGS "${source}" test_lines REGEX "^(TEST|TEST_F|TEST_P|TYPED_TEST)\\(")
      list(LENGTH test_lines count)
      math(EXPR test_count "${test_count} + ${count}")
    endif()
  endforeach()
  math(EXPR shards "(${test_count} + ${ZEX_TESTS_PER_SHARD} - 1) / ${ZEX_TESTS_PER_SHARD}")
  if(shards LESS 1)
    set(shards 1)
  endif()
  set(filter_option "")
  if(alone)
    list(JOIN alone ":" alone_filter)
    set(filter_option "--gtest_filter=-${alone_filter}")
  endif()
  math(EXPR last "${shards} - 1")
  foreach(index RANGE ${last})
    math(EXPR number "${index} + 1")
    set(name "${target}/${number}of${shards}")
    add_test(NAME "${name}" COMMAND ${target} --gtest_brief=1 ${filter_option} WORKING_DIRECTORY "${working_dir}")
    set_tests_properties("${name}" PROPERTIES
      ENVIRONMENT "TZ=UTC0;GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}"
      COST ${test_count} TIMEOUT ${ZEX_TEST_TIMEOUT})
  endforeach()
  foreach(pattern IN LISTS alone)
    add_test(NAME "${target}/${pattern}" COMMAND ${target} "--gtest_filter=${pattern}" WORKING_DIRECTORY "${working_dir}")
    set_tests_properties("${target}/${pattern}" PROPERTIES ENVIRONMENT "TZ=UTC0" COST ${test_count}
      TIMEOUT ${ZEX_TEST_TIMEOUT})
  endforeach()
endfunction()

# morvaine_tests(<name> SOURCES <files...> LIBS <targets...> [ALONE <test pattern>...])
#
# The test executable of a part that is no layer (the stand-in host, zexhost).
function(morvaine_tests name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ALONE" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  morvaine_test_executable(${name} ALONE ${ARG_ALONE})
endfunction()
