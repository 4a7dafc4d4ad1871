# Refuses an include that reaches past what a target links (run by the build, see Kastrel.cmake).
#
#   cmake -DRULES=<rules file> -DSTAMP=<stamp file> -P check_includes.cmake
#
# The rules file sets:
#   CHECK_TARGET    the target whose files are checked
#   CHECK_FILES     its source and header files (absolute paths)
#   CHECK_ROOT      the source root that quoted includes are relative to
#   LIBRARY_FOLDERS every library's folder, relative to the root ("ui", "ui/qt", "app/core" ...)
#   LIBRARY_NAMES   the library of each folder, in the same order
#   CHECK_REACH     the libraries the target links, itself included (directly or through others)
#   CHECK_QT        ON when the target links Qt
#   CHECK_TESTS     ON for a test program: it may also include the test helpers of the libraries it
#                   reaches (<folder>/tests/...) and the tree's shared ones (tests/...)
#
# A quoted include "a/b/c.h" belongs to the library whose folder is the longest prefix of it; it is
# refused unless that library is in the reach. A quoted include without a folder is the file's
# neighbour and always taken. <Q...> includes are refused unless the target links Qt.
cmake_minimum_required(VERSION 3.25)
include(${RULES})

list(LENGTH LIBRARY_FOLDERS folder_count)
set(problems "")

foreach(file ${CHECK_FILES})
  if(NOT EXISTS ${file})
    continue()
  endif()
  file(RELATIVE_PATH shown ${CHECK_ROOT} ${file})
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<(Qt?[A-Za-z0-9_]*)[/>]")
      if(NOT CHECK_QT)
        string(APPEND problems "${shown}: includes <${CMAKE_MATCH_1}>, but ${CHECK_TARGET} does not link Qt.\n")
      endif()
      continue()
    endif()
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
      continue()
    endif()
    set(included ${CMAKE_MATCH_1})
    if(NOT included MATCHES "/")
      continue()
    endif()
    # The owning library: the longest library folder that the include starts with.
    set(owner "")
    set(owner_folder "")
    math(EXPR last "${folder_count} - 1")
    foreach(i RANGE ${last})
      list(GET LIBRARY_FOLDERS ${i} folder)
      string(LENGTH "${folder}/" prefix_length)
      string(SUBSTRING "${included}" 0 ${prefix_length} prefix)
      string(LENGTH "${owner_folder}" owner_length)
      if(prefix STREQUAL "${folder}/" AND prefix_length GREATER owner_length)
        list(GET LIBRARY_NAMES ${i} owner)
        set(owner_folder ${folder})
      endif()
    endforeach()
    if(owner STREQUAL "")
      if(CHECK_TESTS AND included MATCHES "^tests/")
        continue()
      endif()
      string(APPEND problems "${shown}: includes \"${included}\", which is in no library's folder.\n")
      continue()
    endif()
    if(NOT owner IN_LIST CHECK_REACH)
      list(JOIN CHECK_REACH " " reach)
      string(APPEND problems
        "${shown}: includes \"${included}\" of ${owner}, which ${CHECK_TARGET} does not link (it links: ${reach}).\n")
      continue()
    endif()
    string(LENGTH "${owner_folder}/tests/" tests_length)
    string(SUBSTRING "${included}" 0 ${tests_length} tests_prefix)
    if(tests_prefix STREQUAL "${owner_folder}/tests/" AND NOT CHECK_TESTS)
      string(APPEND problems "${shown}: includes the test helper \"${included}\" outside a test program.\n")
    endif()
  endforeach()
endforeach()

if(problems)
  # One line per include, unwrapped, so that an editor can jump to each file.
  message(NOTICE "${problems}")
  message(FATAL_ERROR "Includes above reach past what ${CHECK_TARGET} links. Add the library to its "
    "DEPS in CMakeLists.txt if the dependency is meant (the graph of libraries stays acyclic), or "
    "include from a library it links.")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
