# Makes the Windows installer SETUP and the portable zip ZIP from a stripped install of the build
# in BUILD_DIR, staged in WORK. The installer's script SCRIPT takes the staged files from two
# lists written here, one that installs them and one that removes them, so that the uninstaller
# takes away exactly what was installed.
cmake_minimum_required(VERSION 3.25)
if(NOT MAKENSIS)
  message(FATAL_ERROR "makensis not found: install nsis (scripts/install-deps does)")
endif()
get_filename_component(zip_folder ${ZIP} NAME_WLE)
set(stage ${WORK}/${zip_folder})
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${stage} --strip
                COMMAND_ERROR_IS_FATAL ANY)

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${stage} ${stage}/*)
list(SORT files)
set(install_lines "")
set(uninstall_lines "")
set(folders "")
set(bytes 0)
foreach(file ${files})
  get_filename_component(folder ${file} DIRECTORY)
  string(REPLACE "/" "\\" windows_file "${file}")
  string(REPLACE "/" "\\" windows_folder "\\${folder}")
  if(NOT folder)
    set(windows_folder "")
  endif()
  string(APPEND install_lines "SetOutPath \"$INSTDIR${windows_folder}\"\nFile \"${stage}/${file}\"\n")
  string(APPEND uninstall_lines "Delete \"$INSTDIR\\${windows_file}\"\n")
  if(folder AND NOT folder IN_LIST folders)
    list(APPEND folders ${folder})
  endif()
  file(SIZE ${stage}/${file} size)
  math(EXPR bytes "${bytes} + ${size}")
endforeach()
string(APPEND install_lines "SetOutPath \"$INSTDIR\"\n")
# The deepest folders first, each removed only when empty.
list(SORT folders ORDER DESCENDING)
foreach(folder ${folders})
  string(REPLACE "/" "\\" windows_folder "${folder}")
  string(APPEND uninstall_lines "RMDir \"$INSTDIR\\${windows_folder}\"\n")
endforeach()
file(WRITE ${WORK}/install_files.nsh "${install_lines}")
file(WRITE ${WORK}/uninstall_files.nsh "${uninstall_lines}")
math(EXPR kilobytes "(${bytes} + 1023) / 1024")

file(REMOVE ${SETUP} ${ZIP})
execute_process(COMMAND ${MAKENSIS} -V2 -DVERSION=${VERSION} -DICON=${ICON} -DFILE_LISTS=${WORK}
                        -DINSTALLED_KB=${kilobytes} -DOUTFILE=${SETUP} ${SCRIPT}
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip ${zip_folder}
                WORKING_DIRECTORY ${WORK} COMMAND_ERROR_IS_FATAL ANY)
