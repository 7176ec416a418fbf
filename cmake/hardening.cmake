# The release build is hardened as Debian hardens its packages: the flags that dpkg-buildflags
# gives with every hardening feature on (stack protector, fortify, format checks, full RELRO
# with bind-now), without its debugging and optimisation choices, which stay the build type's.
# Executables are position independent. For Windows, RELRO and bind-now, which are ELF's, have no
# meaning; the stack protector's run-time support (libssp) comes with it at the link.
if(NOT CMAKE_BUILD_TYPE STREQUAL "Release")
  return()
endif()
find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                          ${DPKG_BUILDFLAGS} --get ${kind}
                  OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-(g|O[0-9sgz]?|ffile-prefix-map=.*)$")
  if(kind STREQUAL "LDFLAGS")
    if(WIN32)
      list(FILTER flags EXCLUDE REGEX "^-Wl,-z,")
      list(APPEND flags -fstack-protector-strong)
    endif()
    add_link_options(${flags})
  else()
    foreach(flag ${flags})
      add_compile_options($<$<COMPILE_LANGUAGE:C,CXX>:${flag}>)
    endforeach()
  endif()
endforeach()

include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
