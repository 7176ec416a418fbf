# Draws the icons again into OUTPUT and checks that the committed icon files are what the drawing
# gives. The PNGs are left out: their compressed bytes may differ with the zlib at hand.
execute_process(COMMAND ${PYTHON} ${ICONS}/draw_icons.py --output ${OUTPUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "drawing the icons failed: ${result}")
endif()
foreach(file mainicon.ico window_icon.ico)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${ICONS}/${file} ${OUTPUT}/${file} RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "${file} is not what draw_icons.py draws; run it again")
  endif()
endforeach()
