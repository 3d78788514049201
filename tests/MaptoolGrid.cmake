# maptool grid IN OUT builds the smooth grid of a measured-data file; maptool
# dump must read the smooth-line file back with the expected lines, and
# maptool deviations must list the measured points against it. Only values
# that follow from the data without the air-property routines are checked.
execute_process(COMMAND ${MAPTOOL} grid ${IN} ${OUT} --limits 0 0.1 0.6 0 0.3 0.6 --betas 5
                OUTPUT_VARIABLE grid RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "maptool grid ${IN} failed with ${rc}")
endif()
execute_process(COMMAND ${MAPTOOL} dump ${OUT} OUTPUT_VARIABLE dump RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "maptool dump ${OUT} failed with ${rc}")
endif()
execute_process(COMMAND ${MAPTOOL} deviations ${IN} ${OUT} OUTPUT_VARIABLE deviations RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "maptool deviations failed with ${rc}")
endif()

foreach(expected
    "reference line 3 speed 1 beta 0\\.3599"     # the line of speed 1.0
    "surge 3 beta 0\\.5554")
  if(NOT grid MATCHES "${expected}")
    message(FATAL_ERROR "maptool grid printed\n${grid}\nwithout ${expected}")
  endif()
endforeach()
foreach(expected
    "type 3\n"
    "lines 3\n"
    "line 1 speed 0\\.5 points 5 surge 5\n"
    "\n2 1\\.3125 4\\.75 0\\.78125\n"              # beta line 2 of line 1 meets measured point 2
    "\n1 1\\.1355263 5\\.35526323 "                # extrapolated to beta 0
    "line 3 speed 1 points 5 surge 5\n"
    "\nsurge 3 2\\.49506044 9\\.00027752 ")        # the surge polyline across line 3
  if(NOT dump MATCHES "${expected}")
    message(FATAL_ERROR "maptool dump printed\n${dump}\nwithout ${expected}")
  endif()
endforeach()
foreach(expected
    "^Speed +Mass Flow +Deviations \\[%\\]\n0\\.5 +5 +0\\.158\n"
    "\nSpeed +Efficiency +Deviations \\[%\\]\n")
  if(NOT deviations MATCHES "${expected}")
    message(FATAL_ERROR "maptool deviations printed\n${deviations}\nwithout ${expected}")
  endif()
endforeach()
