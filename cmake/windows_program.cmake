# The Windows program: a GUI executable (no console window) carrying the icon and version block
# of resources/pelmira.rc, built at the top of the build directory, beside the installer and the
# zip made from it (cmake/windows_packaging.cmake).
enable_language(RC)
target_sources(pelmira PRIVATE ${PROJECT_SOURCE_DIR}/resources/pelmira.rc)
set_source_files_properties(${PROJECT_SOURCE_DIR}/resources/pelmira.rc PROPERTIES
  INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/resources)
set_target_properties(pelmira PROPERTIES
  WIN32_EXECUTABLE ON
  RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
# The icons are read as PNG, which Qt reads without a plugin: no image format plugin goes in.
qt_import_plugins(pelmira EXCLUDE_BY_TYPE imageformats)
