# maptool commands that change nothing, as a window left with its edit
# undone: a speed shift of 0 and a smoothing with its undo write the smooth
# lines they read, byte for byte (the surge line too), on the map given.
file(MAKE_DIRECTORY ${WORK})
foreach(command "speed-shift;--line;3;--track;0" "smooth-line;--line;2;--order;5;--undo")
  list(GET command 0 name)
  set(out ${WORK}/${name}.SMO)
  file(REMOVE ${out})
  execute_process(COMMAND ${MAPTOOL} ${command} ${MEA} ${SMO} ${out} OUTPUT_QUIET RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "maptool ${name} failed with ${rc}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SMO} ${out} RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "maptool ${name} changed ${SMO}")
  endif()
endforeach()
