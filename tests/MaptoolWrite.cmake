# maptool COMMAND IN OUT [FLAGS...] must succeed and give exactly the EXPECTED
# file.
separate_arguments(flags UNIX_COMMAND "${FLAGS}")
execute_process(COMMAND ${MAPTOOL} ${COMMAND} ${IN} ${OUT} ${flags} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "maptool ${COMMAND} ${IN} failed with ${rc}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${EXPECTED} RESULT_VARIABLE differ)
if(differ)
  message(FATAL_ERROR "${OUT} differs from ${EXPECTED}")
endif()
