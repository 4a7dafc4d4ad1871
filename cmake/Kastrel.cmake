# Helpers shared by every folder of the tree.
#
# kastrel_library(<target> [DEPS <targets>...] [QT])
#   One library per folder: every *.cpp of the folder (not main.cpp), headers beside them.
#   Tests: every tests/*.cpp of the folder becomes one GoogleTest executable <target>_tests,
#   run by CTest with the offscreen Qt platform and the folder's tests/data as TEST_DATA_DIR.
# kastrel_program(<name> <library>)
#   A thin main.cpp over its library, written into the program folder.

set(KASTREL_WARNINGS -Wall -Wextra)

function(kastrel_library target)
  cmake_parse_arguments(ARG "QT" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${KASTREL_WARNINGS})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  if(ARG_QT)
    target_link_libraries(${target} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport)
  endif()
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(tests AND BUILD_TESTING)
    add_executable(${target}_tests ${tests} ${PROJECT_SOURCE_DIR}/support/testing/lsan_suppressions.cpp)
    target_compile_options(${target}_tests PRIVATE ${KASTREL_WARNINGS})
    target_link_libraries(${target}_tests PRIVATE ${target} GTest::gtest GTest::gmock GTest::gtest_main)
    if(ARG_QT)
      target_link_libraries(${target}_tests PRIVATE Qt6::Test)
    endif()
    target_compile_definitions(${target}_tests PRIVATE
      TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/data"
      SOURCE_ROOT="${PROJECT_SOURCE_DIR}"
      PROGRAM_DIR="${KASTREL_PROGRAM_DIR}")
    # Plain gtest names: a parameter printed into the name (pointers under the sanitizer) would
    # differ between discovery and run.
    gtest_discover_tests(${target}_tests NO_PRETTY_VALUES
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
      DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

function(kastrel_program name library)
  add_executable(${name} ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  target_compile_options(${name} PRIVATE ${KASTREL_WARNINGS})
  target_link_libraries(${name} PRIVATE ${library})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KASTREL_PROGRAM_DIR})
endfunction()

# kastrel_ship(<files or directories>...): copy shipped data into the program folder at build time.
function(kastrel_ship name)
  set(stamps)
  foreach(src ${ARGN})
    if(IS_DIRECTORY ${src})
      file(GLOB_RECURSE files CONFIGURE_DEPENDS ${src}/*)
      foreach(f ${files})
        file(RELATIVE_PATH rel ${src} ${f})
        list(APPEND stamps ${KASTREL_PROGRAM_DIR}/${rel})
        add_custom_command(OUTPUT ${KASTREL_PROGRAM_DIR}/${rel}
          COMMAND ${CMAKE_COMMAND} -E copy_if_different ${f} ${KASTREL_PROGRAM_DIR}/${rel}
          DEPENDS ${f})
      endforeach()
    else()
      get_filename_component(fn ${src} NAME)
      list(APPEND stamps ${KASTREL_PROGRAM_DIR}/${fn})
      add_custom_command(OUTPUT ${KASTREL_PROGRAM_DIR}/${fn}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${src} ${KASTREL_PROGRAM_DIR}/${fn}
        DEPENDS ${src})
    endif()
  endforeach()
  add_custom_target(${name} ALL DEPENDS ${stamps})
endfunction()
