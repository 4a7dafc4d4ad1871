#pragma once
// Where a test program finds the source tree, the program folder of its build and its own data
// folder. Every test program is compiled with this header included first (cmake/Kastrel.cmake);
// the paths themselves live in one small source file the build writes for each test program, so
// that no compile command and no precompiled header holds a path of the checkout: a clone in
// another folder then reuses the compiler cache's objects.
namespace kastrel_testing {

const char* source_root();    // the checkout
const char* program_dir();    // build/Kastrel2007
const char* test_data_dir();  // <module>/tests/data of the test program ("" when it has none)

}  // namespace kastrel_testing

#define SOURCE_ROOT (::kastrel_testing::source_root())
#define PROGRAM_DIR (::kastrel_testing::program_dir())
#define TEST_DATA_DIR (::kastrel_testing::test_data_dir())
