# Installs the build into PREFIX and checks that the desktop finds the program's entry, its
# catalogue entry and its icons where it looks for them, and the program itself once it is built.
set(expected
    share/applications/pelmira.desktop
    share/metainfo/example.tavrolex.pelmira.metainfo.xml
    share/icons/hicolor/32x32/apps/pelmira.png
    share/icons/hicolor/48x48/apps/pelmira.png
    share/icons/hicolor/64x64/apps/pelmira.png
    share/icons/hicolor/128x128/apps/pelmira.png)
if(WITH_PROGRAM)
  list(APPEND expected bin/pelmira)
endif()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "installing failed: ${result}")
endif()
foreach(file ${expected})
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
