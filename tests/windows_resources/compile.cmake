# Compiles the resource script SCRIPT into the .res file OUTPUT with the MinGW windres. The
# script includes no headers, so the machine's own C preprocessor (PREPROCESSOR) does instead
# of the MinGW compiler windres would look for.
find_program(WINDRES x86_64-w64-mingw32-windres)
if(NOT WINDRES)
  message(FATAL_ERROR "x86_64-w64-mingw32-windres not found: install binutils-mingw-w64-x86-64 "
                      "(scripts/install-deps does)")
endif()
get_filename_component(script_dir ${SCRIPT} DIRECTORY)
file(REMOVE ${OUTPUT})
execute_process(
  COMMAND ${WINDRES} --preprocessor=${PREPROCESSOR} --preprocessor-arg=-E --preprocessor-arg=-xc
          --preprocessor-arg=-DRC_INVOKED --include-dir=${script_dir}
          --input=${SCRIPT} --input-format=rc --output=${OUTPUT} --output-format=res
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "windres failed on ${SCRIPT}: ${result}")
endif()
