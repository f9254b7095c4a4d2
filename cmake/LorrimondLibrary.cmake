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

# lorrimond_test(NAME DEPS libs...): one GoogleTest executable from every *_test.cpp
# of the current folder, registered with CTest as one test: starting a
# sanitized Qt program costs about a second, which one process per case would
# pay two thousand times. One case runs with GTEST_FILTER=Suite.Case.
function(lorrimond_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp")
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} lorrimond_test_support GTest::gmock)
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "TZ=America/New_York;LANG=en_US.UTF-8;QT_QPA_PLATFORM=offscreen")
endfunction()
