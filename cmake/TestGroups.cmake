# Run after a test binary is linked: lists its tests and writes the CTest file that runs them in groups,
# several tests of one suite per process (at most GROUP_SIZE), and one process per test for the suites
# named in ALONE. Every test keeps its own time limit inside the process (tests/support/TestMain.cpp).
#
# Variables: TEST_EXECUTABLE, CTEST_FILE, GROUP_SIZE, ALONE (suite names, comma-separated), GROUP_TIMEOUT,
# TEST_TIMEOUT.

cmake_minimum_required(VERSION 3.20)

string(REPLACE "," ";" ALONE "${ALONE}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen "${TEST_EXECUTABLE}" --gtest_list_tests
    OUTPUT_VARIABLE listing
    RESULT_VARIABLE result
    TIMEOUT 60)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "Listing the tests of ${TEST_EXECUTABLE} failed (${result}):\n${listing}")
endif()

string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")

set(out "")
set(suite "")
set(group "")
set(group_count 0)
set(group_no 0)
set(alone FALSE)

macro(kivra_flush_group)
    if(group_count GREATER 0)
        math(EXPR group_no "${group_no} + 1")
        string(REPLACE ";" ":" filter "${group}")
        string(REGEX REPLACE "\\.$" "" suite_name "${suite}")
        string(REPLACE "/" "_" suite_name "${suite_name}")
        set(test_name "${suite_name}-${group_no}")
        string(APPEND out "add_test([=[${test_name}]=] [=[${TEST_EXECUTABLE}]=] [=[--gtest_filter=${filter}]=])\n")
        string(APPEND out "set_tests_properties([=[${test_name}]=] PROPERTIES TIMEOUT ${GROUP_TIMEOUT} "
                          "ENVIRONMENT QT_QPA_PLATFORM=offscreen)\n")
    endif()
    set(group "")
    set(group_count 0)
endmacro()

foreach(line IN LISTS lines)
    if(line STREQUAL "" OR line MATCHES "^Running main|^QStandardPaths")
        continue()
    endif()
    # Strip the parameter comments of value- and type-parameterised tests.
    string(REGEX REPLACE " *#.*$" "" line "${line}")
    if(NOT line MATCHES "^ ")
        kivra_flush_group()
        set(suite "${line}")
        set(group_no 0)
        string(REGEX REPLACE "\\.$" "" suite_bare "${suite}")
        set(alone FALSE)
        if(suite_bare IN_LIST ALONE)
            set(alone TRUE)
        endif()
        continue()
    endif()
    string(STRIP "${line}" name)
    if(name MATCHES "^DISABLED_" OR suite MATCHES "^DISABLED_")
        continue()
    endif()
    if(alone)
        set(test_name "${suite}${name}")
        string(APPEND out "add_test([=[${test_name}]=] [=[${TEST_EXECUTABLE}]=] [=[--gtest_filter=${suite}${name}]=])\n")
        string(APPEND out "set_tests_properties([=[${test_name}]=] PROPERTIES TIMEOUT ${TEST_TIMEOUT} "
                          "ENVIRONMENT QT_QPA_PLATFORM=offscreen)\n")
        continue()
    endif()
    list(APPEND group "${suite}${name}")
    math(EXPR group_count "${group_count} + 1")
    if(group_count GREATER_EQUAL GROUP_SIZE)
        kivra_flush_group()
    endif()
endforeach()
kivra_flush_group()

file(WRITE "${CTEST_FILE}" "${out}")
