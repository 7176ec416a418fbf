# Platform code sits in files of its own, named after their platform: name_linux.cpp and
# name_windows.cpp behind one name.h. A target takes the files of the platform it is built for.
if(WIN32)
  set(PELMIRA_PLATFORM windows)
else()
  set(PELMIRA_PLATFORM linux)
endif()

# The sources of folder for a target built for PELMIRA_PLATFORM, into the variable out.
function(platform_sources out folder)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  list(FILTER sources EXCLUDE REGEX "_(linux|windows)\\.(cpp|h)$")
  file(GLOB own CONFIGURE_DEPENDS ${folder}/*_${PELMIRA_PLATFORM}.cpp ${folder}/*_${PELMIRA_PLATFORM}.h)
  set(${out} ${sources} ${own} PARENT_SCOPE)
endfunction()
