# Build speed: a faster linker where the compiler can use one, and ccache where it is installed.
# Neither is required; without them the build is the same, only slower.

include(CheckLinkerFlag)
foreach(linker lld gold)
  check_linker_flag(CXX -fuse-ld=${linker} KASTREL_HAS_${linker})
  if(KASTREL_HAS_${linker})
    add_link_options(-fuse-ld=${linker})
    break()
  endif()
endforeach()

# ccache takes a header's time stamps as no reason to compile again (a fresh clone's files are all
# new) and caches a file that uses the time macros. Paths under the source root are hashed relative
# to it and the build folder is left out of the hash, so a clone in another folder of the same
# machine (CI's fresh clone) reuses the objects of an earlier build; the cache holds the three
# builds of `.ci/run` (normal, sanitizer, without Qt) at once.
if(NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(KASTREL_CCACHE ccache)
  if(KASTREL_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${KASTREL_CCACHE})
  endif()
endif()
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache$")
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
    CCACHE_SLOPPINESS=time_macros,include_file_mtime,include_file_ctime
    CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE=12G
    ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()
