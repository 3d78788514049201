# maptool scale-auto turns the example map (IN.SMO, its IN.MEA beside it)
# into a measured-data file for TARGET that the program reads and grids again
# (maptool smooth-grid) into smooth lines for every speed line.
file(MAKE_DIRECTORY ${WORK})
file(REMOVE ${WORK}/scaled.MEA ${WORK}/scaled.SMO)
execute_process(COMMAND ${MAPTOOL} scale-auto ${IN} ${WORK}/scaled.MEA --target ${TARGET} --axial RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "maptool scale-auto failed with ${rc}")
endif()
execute_process(COMMAND ${MAPTOOL} smooth-grid ${WORK}/scaled.MEA ${WORK}/scaled.SMO --betas 15 --default
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the scaled map could not be gridded: ${rc}")
endif()
execute_process(COMMAND ${MAPTOOL} dump ${WORK}/scaled.SMO OUTPUT_VARIABLE dump RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT dump MATCHES "lines ${LINES}\n")
  message(FATAL_ERROR "the gridded scaled map is not ${LINES} lines: ${dump}")
endif()
