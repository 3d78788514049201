# maptool core-efficiency on the example map, with a backbone drop, bar
# positions and an apex shift: a smooth-line file of map type 33 whose points
# carry the core efficiency last; written as tables it keeps its "Core
# Efficiency" table; the Contours picture's levels of both efficiencies.
file(MAKE_DIRECTORY ${DIR})
configure_file(${MEA} ${DIR}/core.MEA COPYONLY)
execute_process(COMMAND ${MAPTOOL} core-efficiency ${MEA} ${SMO} ${DIR}/core.SMO --backbone 0.7 0.4 0.7
                        --bars 120 80 --apex 10 0.01
                ERROR_VARIABLE errors RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "core-efficiency gave ${rc}: ${errors}")
endif()
execute_process(COMMAND ${MAPTOOL} dump ${DIR}/core.SMO OUTPUT_VARIABLE dump RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT dump MATCHES "^type 33\n")
  message(FATAL_ERROR "the file is not of map type 33: ${dump}")
endif()
# Every point line: j, pressure ratio, flow, efficiency, core efficiency.
string(REGEX MATCHALL "\n[0-9]+ [^ \n]+ [^ \n]+ [^ \n]+ [^ \n]+\n" points "${dump}")
list(LENGTH points n)
if(NOT n GREATER 50)
  message(FATAL_ERROR "the points carry no core efficiency: ${dump}")
endif()
execute_process(COMMAND ${MAPTOOL} write-syn ${DIR}/core.SMO ${DIR}/core.SYN ERROR_VARIABLE errors RESULT_VARIABLE rc)
file(READ ${DIR}/core.SYN syn)
if(NOT rc EQUAL 0 OR NOT syn MATCHES "Core Efficiency")
  message(FATAL_ERROR "write-syn gave ${rc} without the core efficiency table: ${errors}")
endif()
foreach(flag "" "--core")
  execute_process(COMMAND ${MAPTOOL} core-levels ${DIR}/core.SMO ${flag} OUTPUT_VARIABLE levels RESULT_VARIABLE rc)
  string(REGEX MATCHALL "level 0\\.[0-9][0-9]\n" found "${levels}")
  list(LENGTH found count)
  if(NOT rc EQUAL 0 OR count LESS 8 OR count GREATER 40)
    message(FATAL_ERROR "core-levels ${flag} gave ${rc}: ${levels}")
  endif()
endforeach()
