# lorrimond_library(NAME folder DEPS libs...): one library per source folder
# (static, or shared where BUILD_SHARED_LIBS says so, as in the test build),
# built from every .cpp in it, with src/ as its include root.
function(lorrimond_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_library(${name} ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# lorrimond_headers_of(NAME TARGET): an interface library carrying only the
# compile side of an imported library (its include folders and options), for
# a library that includes its header and opens it on first use rather than
# linking it (foundation/core/SharedLibrary.h).
function(lorrimond_headers_of name target)
  add_library(${name} INTERFACE)
  target_include_directories(${name} SYSTEM INTERFACE $<TARGET_PROPERTY:${target},INTERFACE_INCLUDE_DIRECTORIES>)
  target_compile_options(${name} INTERFACE $<TARGET_PROPERTY:${target},INTERFACE_COMPILE_OPTIONS>)
endfunction()

# lorrimond_test(NAME DEPS libs...): one GoogleTest executable from every *_test.cpp
# of the current folder, registered with CTest as one test: starting a
# sanitized Qt program costs about a second, which one process per case would
# pay two thousand times. One case runs with GTEST_FILTER=Suite.Case.
# SHARDED: the folder registers its own entries (lorrimond_test_shards).
function(lorrimond_test name)
  cmake_parse_arguments(ARG "SHARDED" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp")
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} lorrimond_test_support GTest::gmock)
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  if(NOT ARG_SHARDED)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "TZ=America/New_York;LANG=en_US.UTF-8;QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()

# lorrimond_test_shards(NAME COUNT n TIMEOUT s ENVIRONMENT vars COMMAND cmd...):
# n CTest entries NAME_1 … NAME_n, each running its share of the cases
# (GoogleTest's own sharding), so that a long suite runs side by side and each
# entry stays well inside its time limit on a busy machine. "@SHARD@" in the
# command becomes the entry's number.
function(lorrimond_test_shards name)
  cmake_parse_arguments(ARG "" "COUNT;TIMEOUT" "ENVIRONMENT;COMMAND" ${ARGN})
  foreach(shard RANGE 1 ${ARG_COUNT})
    math(EXPR index "${shard} - 1")
    string(REPLACE "@SHARD@" "${shard}" command "${ARG_COMMAND}")
    add_test(NAME ${name}_${shard} COMMAND ${command})
    set_tests_properties(${name}_${shard} PROPERTIES TIMEOUT ${ARG_TIMEOUT}
      ENVIRONMENT "${ARG_ENVIRONMENT};GTEST_TOTAL_SHARDS=${ARG_COUNT};GTEST_SHARD_INDEX=${index}")
  endforeach()
endfunction()
