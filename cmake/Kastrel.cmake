# Helpers shared by every folder of the tree.
#
# kastrel_library(<target> [DEPS <targets>...] [QT])
#   One library per folder: every *.cpp of the folder (not main.cpp), headers beside them. QT links
#   Qt Widgets (and runs moc); a library without it sees no Qt header. Every tests/*.cpp of the
#   folder becomes one GoogleTest program <target>_tests (kastrel_tests), with the folder's
#   tests/data as TEST_DATA_DIR.
# kastrel_tests(<target> SOURCES <files>... LINK <targets>... [DATA_DIR <dir>] [QT])
#   A GoogleTest program run by CTest (offscreen Qt platform), with SOURCE_ROOT and PROGRAM_DIR.
# kastrel_program(<name> <library> [STATIC])
#   A thin main.cpp over its library, written into the program folder. STATIC (the engines, started
#   once per step of every check): linked fully static and not position-independent, unused
#   sections dropped, so that a start maps one file and relocates nothing; in the sanitizer build
#   linked dynamically, with the sanitizers' runtime inside, still not position-independent.
# kastrel_program_name(<name> <program>)
#   Another name of a program of the program folder: a link <name> beside it (the ten engines'
#   names of their one program, engines/program); <name> is also the target that makes it.
# kastrel_ship(<target> [INTO <subfolder>] <files or directories>...)
#   Copies shipped data into the program folder (or a subfolder of it) at build time.
# Every target of these three functions also joins `program_folder` (made at the end of the top
# CMakeLists.txt), which builds the program folder alone: the programs, the engines' names and the
# shipped data, without the test programs (`make run`).
#
# Every library and test program has its includes checked by the build (kastrel_check_includes,
# cmake/check_includes.cmake): a quoted include of a library the target does not link, or a Qt
# header in a target without Qt, stops the build with the file and the include named.

set(KASTREL_WARNINGS -Wall -Wextra)
if(KASTREL_WERROR)
  list(APPEND KASTREL_WARNINGS -Werror)
endif()
# GCC 12 at -O3 reports impossible overlaps inside std::string's own copy (an assignment of a
# literal to a string member, GCC bug 105651, mended in GCC 13): the Release build stopped on it.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND KASTREL_WARNINGS -Wno-restrict)
endif()

# Test programs' own files are compiled without optimisation in every build: they only drive the
# libraries, which keep the build type's optimisation, and they are most of what is compiled.
set(KASTREL_TEST_OPTIONS -O0)

# The files of a test program, and of a library, are compiled sixteen at a time, in one source that
# includes them by their path in the tree (_kastrel_batches): they share the parsing of the headers
# and the code of the inline functions and templates they all use (GoogleTest's, Qt's), which took
# most of each file's compile time. Measured against one file at a time: the test programs' files
# in 40 % of the compiler's time, the libraries of windows in 27 %. In an optimised build the
# libraries of the engines' program (support, exchange, engines) keep one file at a time: the
# optimiser would inline across the files of a batch, and the program is laid out by the list of
# its functions in engines/program/hot_symbols.txt. The batch sources name no folder of the
# checkout, so the compiler cache serves a clone elsewhere. A file there keeps its file-local names
# its own (a name another file of its batch defines too stops the build), and includes what it uses.
set(KASTREL_TEST_BATCH_FILES 16 CACHE STRING "Test files compiled together in one source")
set(KASTREL_LIBRARY_BATCH_FILES 16 CACHE STRING "Files of a library compiled together in one source")

# Where a process start is costly (the sanitizer build), the tests of a test program run in groups,
# each group one process: of one suite, at most KASTREL_TEST_GROUP_SIZE tests, so that the long
# chains of one suite still run side by side on the cores.
option(KASTREL_TEST_GROUPS "Run the tests of a test program a group at a time, a process a group" OFF)
set(KASTREL_TEST_GROUP_SIZE 8 CACHE STRING "Tests of one suite run in one process")

function(kastrel_library target)
  cmake_parse_arguments(ARG "QT" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(ARG_QT OR NOT CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$"
     OR NOT folder MATCHES "^(support|exchange|engines)(/|$)")
    _kastrel_batches(${target} ${KASTREL_LIBRARY_BATCH_FILES} sources ${sources})
  endif()
  if(ARG_QT)
    # A library of windows lists its headers for the moc, which otherwise finds a class's header
    # beside the class's own source.
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    list(APPEND sources ${headers})
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${KASTREL_WARNINGS})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  if(ARG_QT)
    target_link_libraries(${target} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
  endif()
  set_property(GLOBAL APPEND PROPERTY KASTREL_LIBRARIES ${target})
  set_property(GLOBAL PROPERTY KASTREL_FOLDER_${target} ${folder})
  set_property(GLOBAL PROPERTY KASTREL_QT_${target} ${ARG_QT})
  file(GLOB own_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  kastrel_check_includes(${target} FILES ${own_files})

  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(tests AND BUILD_TESTING)
    set(qt)
    if(ARG_QT)
      set(qt QT)
    endif()
    kastrel_tests(${target}_tests SOURCES ${tests} LINK ${target}
      DATA_DIR ${CMAKE_CURRENT_SOURCE_DIR}/tests/data ${qt})
  endif()
endfunction()

# The sources that compile the files after `out` `size` at a time, into `out`. Each is rewritten
# only when its list changes, and its dependency file names the files it includes.
function(_kastrel_batches target size out)
  set(batches)
  set(content)
  set(count 0)
  list(LENGTH ARGN remaining)
  foreach(source ${ARGN})
    file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${source})
    string(APPEND content "#include \"${name}\"\n")
    math(EXPR count "${count} + 1")
    math(EXPR remaining "${remaining} - 1")
    if(count EQUAL size OR remaining EQUAL 0)
      list(LENGTH batches index)
      set(batch ${CMAKE_CURRENT_BINARY_DIR}/${target}_batches/batch_${index}.cpp)
      file(CONFIGURE OUTPUT ${batch}
        CONTENT "// Files of ${target} compiled together (cmake/Kastrel.cmake).\n${content}")
      list(APPEND batches ${batch})
      set(content)
      set(count 0)
    endif()
  endforeach()
  set(${out} ${batches} PARENT_SCOPE)
endfunction()

function(kastrel_tests target)
  cmake_parse_arguments(ARG "QT" "DATA_DIR" "SOURCES;LINK" ${ARGN})
  _kastrel_batches(${target} ${KASTREL_TEST_BATCH_FILES} batches ${ARG_SOURCES})
  # Every test program checks after each test that the test left no changed working folder and,
  # with Qt, no open window (support/testing/after_each_test.h).
  add_executable(${target} ${batches} ${PROJECT_SOURCE_DIR}/support/testing/sanitizer_options.cpp
                           ${PROJECT_SOURCE_DIR}/support/testing/after_each_test.cpp)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${KASTREL_WARNINGS} ${KASTREL_TEST_OPTIONS})
  # Every test program may use support's test helpers (a temporary folder, the leak suppressions).
  target_link_libraries(${target} PRIVATE ${ARG_LINK} kastrel_support GTest::gtest GTest::gtest_main)
  if(ARG_QT)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/support/testing/open_windows_check.cpp)
    target_link_libraries(${target} PRIVATE Qt6::Test Qt6::Widgets)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
  endif()
  # SOURCE_ROOT, PROGRAM_DIR and TEST_DATA_DIR come from support/testing/test_paths.h, included
  # first in every file, and from one source file written here with the paths: none is in a
  # compile command, so the objects do not depend on where the checkout is.
  set(KASTREL_TEST_DATA_DIR "${ARG_DATA_DIR}")
  set(paths ${CMAKE_CURRENT_BINARY_DIR}/${target}_paths.cpp)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/test_paths.cpp.in ${paths} @ONLY)
  target_sources(${target} PRIVATE ${paths})
  target_compile_options(${target} PRIVATE -include ${PROJECT_SOURCE_DIR}/support/testing/test_paths.h)
  # Plain gtest names: a parameter printed into the name (pointers under the sanitizer) would
  # differ between discovery and run.
  if(KASTREL_TEST_GROUPS)
    _kastrel_test_groups(${target})
  else()
    gtest_discover_tests(${target} NO_PRETTY_VALUES
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
      DISCOVERY_TIMEOUT 60)
  endif()
  # The test files and the headers beside them.
  set(files)
  foreach(source ${ARG_SOURCES})
    get_filename_component(dir ${source} DIRECTORY)
    file(GLOB headers CONFIGURE_DEPENDS ${dir}/*.h)
    list(APPEND files ${source} ${headers})
  endforeach()
  list(REMOVE_DUPLICATES files)
  kastrel_check_includes(${target} FILES ${files} TESTS)
endfunction()

# The tests of a test program registered a group at a time (cmake/test_groups.cmake says why), in
# place of one CTest test per test: "app/TrybAutomatyczny" (a suite of at most a group's size),
# "app_chain/Types/MultiBranchArrangement#3" (the third group of a larger one). The groups' reports
# and lists go to Testing/groups of the build, where scripts/run-tests counts the tests.
function(_kastrel_test_groups target)
  string(REGEX REPLACE "^kastrel_(.*)_tests$" "\\1" short ${target})
  set(groups ${CMAKE_BINARY_DIR}/Testing/groups)
  set(ctest_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_groups.cmake)
  add_custom_command(TARGET ${target} POST_BUILD
    BYPRODUCTS ${ctest_file}
    COMMAND ${CMAKE_COMMAND}
      -D TEST_EXECUTABLE=$<TARGET_FILE:${target}>
      -D NAME_PREFIX=${short}/
      -D CTEST_FILE=${ctest_file}
      -D MANIFEST=${groups}/${target}.list
      -D RESULTS_DIR=${groups}/results
      -D GROUP_SIZE=${KASTREL_TEST_GROUP_SIZE}
      -D TEST_ENVIRONMENT=QT_QPA_PLATFORM=offscreen
      -D DISCOVERY_TIMEOUT=60
      -P ${PROJECT_SOURCE_DIR}/cmake/test_groups.cmake
    VERBATIM)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_groups_include.cmake)
  file(WRITE ${include_file}
    "if(EXISTS \"${ctest_file}\")\n"
    "  include(\"${ctest_file}\")\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

function(kastrel_program name library)
  cmake_parse_arguments(ARG "STATIC" "" "" ${ARGN})
  add_executable(${name} ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  target_compile_options(${name} PRIVATE ${KASTREL_WARNINGS})
  target_link_libraries(${name} PRIVATE ${library})
  # In the sanitizer build the program stays dynamic (the C library's own start); it is linked
  # with the sanitizers' runtime in it and not position-independent (the top CMakeLists.txt).
  if(ARG_STATIC AND NOT KASTREL_SANITIZE)
    target_link_options(${name} PRIVATE -static -no-pie LINKER:--gc-sections)
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KASTREL_PROGRAM_DIR})
  set_property(GLOBAL APPEND PROPERTY KASTREL_PROGRAM_FOLDER ${name})
endfunction()

function(kastrel_program_name name program)
  set(link ${KASTREL_PROGRAM_DIR}/${name})
  # A link, not a second file or a hard link: relinking the program writes a new file, which the
  # link follows, and a folder copied with its links keeps one program file.
  add_custom_command(OUTPUT ${link}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${name}
    COMMAND ${CMAKE_COMMAND} -E create_symlink $<TARGET_FILE_NAME:${program}> ${name}
    WORKING_DIRECTORY ${KASTREL_PROGRAM_DIR}
    DEPENDS ${program}
    VERBATIM)
  add_custom_target(${name} ALL DEPENDS ${link})
  set_property(GLOBAL APPEND PROPERTY KASTREL_PROGRAM_FOLDER ${name})
endfunction()

function(kastrel_ship name)
  cmake_parse_arguments(ARG "" "INTO" "" ${ARGN})
  set(dest ${KASTREL_PROGRAM_DIR})
  if(ARG_INTO)
    set(dest ${KASTREL_PROGRAM_DIR}/${ARG_INTO})
  endif()
  # One command copies them all, a process per folder they go to: a process per file cost more
  # than the copying. A copy writes a file anew even when it is the same, so that every file the
  # command makes is newer than every file it copies.
  set(outputs)
  set(sources)
  set(folders)
  foreach(src ${ARG_UNPARSED_ARGUMENTS})
    if(IS_DIRECTORY ${src})
      file(GLOB_RECURSE files CONFIGURE_DEPENDS ${src}/*)
      set(base ${src})
    else()
      set(files ${src})
      get_filename_component(base ${src} DIRECTORY)
    endif()
    foreach(f ${files})
      file(RELATIVE_PATH rel ${base} ${f})
      get_filename_component(folder ${dest}/${rel} DIRECTORY)
      string(MAKE_C_IDENTIFIER "${folder}" key)
      list(APPEND files_${key} ${f})
      list(APPEND folders ${folder})
      list(APPEND outputs ${dest}/${rel})
      list(APPEND sources ${f})
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set(commands COMMAND ${CMAKE_COMMAND} -E make_directory ${folders})
  foreach(folder ${folders})
    string(MAKE_C_IDENTIFIER "${folder}" key)
    list(APPEND commands COMMAND ${CMAKE_COMMAND} -E copy ${files_${key}} ${folder})
  endforeach()
  add_custom_command(OUTPUT ${outputs} ${commands} DEPENDS ${sources}
    COMMENT "Copying the files of ${name} into the program folder" VERBATIM)
  add_custom_target(${name} ALL DEPENDS ${outputs})
  set_property(GLOBAL APPEND PROPERTY KASTREL_PROGRAM_FOLDER ${name})
endfunction()

# kastrel_check_includes(<target> FILES <files>... [TESTS])
#   Registers the files whose includes the build checks against what <target> links; TESTS lets
#   them use the test helpers of those libraries. The checks are made by kastrel_check_layers,
#   once every target and its links are known.
function(kastrel_check_includes target)
  cmake_parse_arguments(ARG "TESTS" "" "FILES" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY KASTREL_CHECKED_TARGETS ${target})
  set_property(GLOBAL PROPERTY KASTREL_CHECK_FILES_${target} ${ARG_FILES})
  set_property(GLOBAL PROPERTY KASTREL_CHECK_TESTS_${target} ${ARG_TESTS})
endfunction()

# The libraries of the tree that `target` links, directly or through the libraries it links.
function(_kastrel_reach target out_libraries out_qt)
  get_property(libraries GLOBAL PROPERTY KASTREL_LIBRARIES)
  set(reach)
  set(qt OFF)
  if(target IN_LIST libraries)
    list(APPEND reach ${target})
  endif()
  get_target_property(pending ${target} LINK_LIBRARIES)
  if(NOT pending)
    set(pending)
  endif()
  while(pending)
    list(POP_FRONT pending item)
    if(item MATCHES "^Qt6::")
      set(qt ON)
    elseif(item IN_LIST libraries AND NOT item IN_LIST reach)
      list(APPEND reach ${item})
      get_target_property(more ${item} INTERFACE_LINK_LIBRARIES)
      if(more)
        list(APPEND pending ${more})
      endif()
    endif()
  endwhile()
  set(${out_libraries} ${reach} PARENT_SCOPE)
  set(${out_qt} ${qt} PARENT_SCOPE)
endfunction()

# kastrel_check_layers(QT_FREE <libraries>...)
#   Once every target is defined: refuses (at configure time) a library of QT_FREE that links Qt,
#   also through another library, unless it says QT itself (so that they build with
#   KASTREL_WITH_QT=OFF); and adds the include check of every registered target to the build.
function(kastrel_check_layers)
  cmake_parse_arguments(ARG "" "" "QT_FREE" ${ARGN})
  foreach(library ${ARG_QT_FREE})
    get_property(declared GLOBAL PROPERTY KASTREL_QT_${library})
    _kastrel_reach(${library} reach qt)
    if(qt AND NOT declared)
      list(JOIN reach " " shown)
      message(FATAL_ERROR "${library} must build without Qt, but it links Qt through one of: ${shown}")
    endif()
  endforeach()

  get_property(libraries GLOBAL PROPERTY KASTREL_LIBRARIES)
  set(folders)
  foreach(library ${libraries})
    get_property(folder GLOBAL PROPERTY KASTREL_FOLDER_${library})
    list(APPEND folders ${folder})
  endforeach()
  set(checker ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake)
  get_property(targets GLOBAL PROPERTY KASTREL_CHECKED_TARGETS)
  foreach(target ${targets})
    get_property(files GLOBAL PROPERTY KASTREL_CHECK_FILES_${target})
    get_property(tests GLOBAL PROPERTY KASTREL_CHECK_TESTS_${target})
    _kastrel_reach(${target} reach qt)
    set(rules ${CMAKE_BINARY_DIR}/include_checks/${target}.cmake)
    set(stamp ${CMAKE_BINARY_DIR}/include_checks/${target}.stamp)
    file(CONFIGURE OUTPUT ${rules} CONTENT [[
set(CHECK_TARGET "@target@")
set(CHECK_FILES "@files@")
set(CHECK_ROOT "@PROJECT_SOURCE_DIR@")
set(LIBRARY_FOLDERS "@folders@")
set(LIBRARY_NAMES "@libraries@")
set(CHECK_REACH "@reach@")
set(CHECK_QT "@qt@")
set(CHECK_TESTS "@tests@")
]] @ONLY)
    add_custom_command(OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -DRULES=${rules} -DSTAMP=${stamp} -P ${checker}
      DEPENDS ${files} ${rules} ${checker}
      COMMENT "Checking the includes of ${target}"
      VERBATIM)
    add_custom_target(${target}_includes DEPENDS ${stamp})
    add_dependencies(${target} ${target}_includes)
  endforeach()
endfunction()
