# The tools the tests are built with: GoogleTest and QtTest. On Linux, the system's GoogleTest;
# for Windows, Debian's GoogleTest source (googletest, in /usr/src/googletest) compiled with the
# cross compiler, as no library of it is packaged for Windows.
if(WIN32)
  set(googletest_source /usr/src/googletest)
  if(NOT EXISTS ${googletest_source}/CMakeLists.txt)
    message(FATAL_ERROR "no GoogleTest source in ${googletest_source}: install googletest "
                        "(scripts/install-deps does)")
  endif()
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${googletest_source} googletest EXCLUDE_FROM_ALL SYSTEM)
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)
find_package(Qt6 REQUIRED COMPONENTS Test)
