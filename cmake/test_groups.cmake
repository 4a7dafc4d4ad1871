# Registers a GoogleTest program's tests with CTest a group at a time. Run once the program is
# built (cmake -P, from kastrel_tests when KASTREL_TEST_GROUPS is on), it lists the program's tests
# and writes CTEST_FILE: one CTest test per group of at most GROUP_SIZE tests of one suite, run as
# one process with a filter that names its tests.
#
# The sanitizer build runs its tests so: there a process start costs a fifth of a second and more
# (the sanitizers' runtime, the instrumented data, the leak check at the exit), paid once a group
# instead of once a test. A group writes GoogleTest's report of its tests into RESULTS_DIR, and
# MANIFEST gives, per group, its name, its number of tests and its report; scripts/run-tests so
# counts tests, not groups (a group that ended without its report counts all its tests failed).
#
# Variables: TEST_EXECUTABLE, NAME_PREFIX ("app_core/"), CTEST_FILE, MANIFEST, RESULTS_DIR,
# GROUP_SIZE, TEST_ENVIRONMENT (a list of NAME=value), DISCOVERY_TIMEOUT (seconds).
cmake_minimum_required(VERSION 3.25)

file(MAKE_DIRECTORY "${RESULTS_DIR}")
execute_process(COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
  WORKING_DIRECTORY "${RESULTS_DIR}"
  TIMEOUT ${DISCOVERY_TIMEOUT}
  OUTPUT_VARIABLE listing
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests ended with ${status}:\n${listing}")
endif()

# "Suite." at the start of a line, then a line "  test" per test (a parameter's value after "#").
string(REPLACE ";" "," listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites)
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.( |$)")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    set(tests_${suite})
  elseif(line MATCHES "^  ([^ #]+)" AND DEFINED suite)
    list(APPEND tests_${suite} "${suite}.${CMAKE_MATCH_1}")
  endif()
endforeach()

set(content "")
set(manifest "")
foreach(suite IN LISTS suites)
  list(LENGTH tests_${suite} count)
  set(part 1)
  set(start 0)
  while(start LESS count)
    math(EXPR size "${count} - ${start}")
    if(size GREATER GROUP_SIZE)
      set(size ${GROUP_SIZE})
    endif()
    if(count LESS_EQUAL GROUP_SIZE)
      set(name "${NAME_PREFIX}${suite}")
      set(filter "${suite}.*")
    else()
      set(name "${NAME_PREFIX}${suite}#${part}")
      list(SUBLIST tests_${suite} ${start} ${size} group)
      list(JOIN group ":" filter)
    endif()
    string(MAKE_C_IDENTIFIER "${name}" report)
    set(report "${RESULTS_DIR}/${report}.xml")
    string(APPEND content
      "add_test([==[${name}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${filter}]==] "
      "[==[--gtest_output=xml:${report}]==])\n"
      "set_tests_properties([==[${name}]==] PROPERTIES ENVIRONMENT [==[${TEST_ENVIRONMENT}]==])\n")
    string(APPEND manifest "${name} ${size} ${report}\n")
    math(EXPR start "${start} + ${size}")
    math(EXPR part "${part} + 1")
  endwhile()
endforeach()

file(WRITE "${CTEST_FILE}" "${content}")
file(WRITE "${MANIFEST}" "${manifest}")
