# maptool interpolate-line on the example map: an added line is written to
# the smooth lines marked "interpolated", not to the measured data; read back,
# it can be deleted again, and the smooth lines then hold the example's lines.
# A refused step exits with 2 and the dialog's message; so does a line that
# would get an impossible value.
function(run expected_rc)
  execute_process(COMMAND ${MAPTOOL} interpolate-line ${ARGN} RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL expected_rc)
    message(FATAL_ERROR "maptool interpolate-line ${ARGN} gave ${rc}: ${err}")
  endif()
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(speed_lines file out)
  file(STRINGS ${file} lines)
  set(found "")
  foreach(line ${lines})
    if(line MATCHES "^ *([0-9.]+) +[0-9]+ +[0-9]+ +interpolated")
      list(APPEND found "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

run(0 ${MEA} ${SMO} ${WORK}-added.MEA ${WORK}-added.SMO --add 0.85 --add 0.3)
file(READ ${MEA} measured)
file(READ ${WORK}-added.MEA written)
if(NOT measured STREQUAL written)
  message(FATAL_ERROR "the measured data changed")
endif()
speed_lines(${WORK}-added.SMO added)
if(NOT added STREQUAL "0.300000000;0.850000000")
  message(FATAL_ERROR "interpolated lines: ${added}")
endif()

run(0 ${WORK}-added.MEA ${WORK}-added.SMO ${WORK}-deleted.MEA ${WORK}-deleted.SMO --delete 0.3 --delete 0.85)
speed_lines(${WORK}-deleted.SMO left)
file(STRINGS ${SMO} example REGEX "Relativized Map")
file(STRINGS ${WORK}-deleted.SMO deleted REGEX "Relativized Map")
if(NOT left STREQUAL "" OR NOT example STREQUAL deleted)
  message(FATAL_ERROR "after the deletion: ${deleted}, interpolated lines ${left}")
endif()

file(REMOVE ${WORK}-refused.SMO)
run(2 ${MEA} ${SMO} ${WORK}-refused.MEA ${WORK}-refused.SMO --add 0.85 --delete 0.9)
if(NOT err MATCHES "This speed value cannot be deleted.\nThere are measured data available for this speed."
   OR EXISTS ${WORK}-refused.SMO)
  message(FATAL_ERROR "the refusal: ${err}")
endif()

# A line far below the map would get a surge point no compressor has (an
# efficiency above 1 where the pressure rises): refused with the point named,
# nothing written.
file(REMOVE ${WORK}-below.MEA ${WORK}-below.SMO)
run(2 ${MEA} ${SMO} ${WORK}-below.MEA ${WORK}-below.SMO --add 0.15)
if(NOT err MATCHES "This speed value cannot be added.\nSpeed line 0.15, surge point: the efficiency would be 1.51993"
   OR EXISTS ${WORK}-below.MEA OR EXISTS ${WORK}-below.SMO)
  message(FATAL_ERROR "the line below the map: ${err}")
endif()
