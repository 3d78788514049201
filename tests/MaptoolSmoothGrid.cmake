# maptool smooth-grid: the example map's grid from the default limit lines
# with the zero-speed line printed, the same map rebuilt from its smooth lines
# on 31 beta lines, and a grid that cannot be built.
execute_process(COMMAND ${MAPTOOL} smooth-grid ${EXAMPLE}.MEA ${OUT}-default.SMO --betas 15 --default --zero 0.5
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "smooth-grid --default failed with ${rc}: ${err}")
endif()
if(NOT out MATCHES "^zero 1 [0-9.]+ 0\\.9[0-9]*\n.*zero 15 [0-9.]+ [0-9.]+\n$")
  message(FATAL_ERROR "smooth-grid --zero printed\n${out}")
endif()

execute_process(COMMAND ${MAPTOOL} smooth-grid ${EXAMPLE}.MEA ${OUT}-from.SMO --betas 31 --default --from ${EXAMPLE}.SMO
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "smooth-grid --from failed with ${rc}: ${err}")
endif()
execute_process(COMMAND ${MAPTOOL} dump ${OUT}-from.SMO OUTPUT_VARIABLE dump RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT dump MATCHES "line 10 speed 1\\.1[0-9]* points 31 ")
  message(FATAL_ERROR "the rebuilt grid reads back as\n${dump}")
endif()

# Coinciding limit lines: no measured point has a beta.
execute_process(COMMAND ${MAPTOOL} smooth-grid ${FIXTURE} ${OUT}-failed.SMO --betas 10 --limits 0 0 1 0 0 1
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 2 OR NOT err STREQUAL "There are not enough measured data available\n")
  message(FATAL_ERROR "a failed build gave ${rc} and\n${err}")
endif()
