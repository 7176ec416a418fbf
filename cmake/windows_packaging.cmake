# The Windows installer and the portable zip, both made from the program's stripped install and
# named with the version: `cmake --build DIR --target windows_packages` leaves
# DIR/pelmira-<version>-setup.exe (made with NSIS's makensis) and DIR/pelmira-<version>-win64.zip.
find_program(MAKENSIS makensis)
set(setup_name pelmira-${PROJECT_VERSION}-setup.exe)
set(zip_name pelmira-${PROJECT_VERSION}-win64.zip)
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/${setup_name} ${PROJECT_BINARY_DIR}/${zip_name}
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR} -DWORK=${PROJECT_BINARY_DIR}/packaging
          -DMAKENSIS=${MAKENSIS} -DSCRIPT=${PROJECT_SOURCE_DIR}/packaging/pelmira.nsi
          -DICON=${PROJECT_SOURCE_DIR}/resources/icons/mainicon.ico -DVERSION=${PROJECT_VERSION}
          -DSETUP=${PROJECT_BINARY_DIR}/${setup_name} -DZIP=${PROJECT_BINARY_DIR}/${zip_name}
          -P ${PROJECT_SOURCE_DIR}/cmake/windows_packages.cmake
  DEPENDS pelmira ${PROJECT_BINARY_DIR}/cmake_install.cmake ${PROJECT_SOURCE_DIR}/packaging/pelmira.nsi
          ${PROJECT_SOURCE_DIR}/cmake/windows_packages.cmake
  VERBATIM)
add_custom_target(windows_packages DEPENDS ${PROJECT_BINARY_DIR}/${setup_name} ${PROJECT_BINARY_DIR}/${zip_name})
