# The output window's "Save Cyclan Map" as a user reaches it (read measured and
# smooth data, Output, Save Cyclan Map, OK in the Reynolds dialog, Exit) must
# write what maptool write-map writes from the same smooth-line file.
file(MAKE_DIRECTORY ${WORK})
file(REMOVE ${WORK}/window.MAP ${WORK}/tool.MAP)
file(WRITE ${WORK}/answers.txt "file: ${MEA}\nfile: ${WORK}/window.MAP\n")
execute_process(COMMAND ${APPSHOT} --answers ${WORK}/answers.txt --do ReadMeaSmoothBtn --do OutPutBtn --do CyclanBtn
                        --do OKBtn --do CloseBtn RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "appshot failed with ${rc}")
endif()
execute_process(COMMAND ${MAPTOOL} write-map ${SMO} ${WORK}/tool.MAP RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "maptool write-map failed with ${rc}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/window.MAP ${WORK}/tool.MAP RESULT_VARIABLE differ)
if(differ)
  message(FATAL_ERROR "the window's map file differs from maptool's")
endif()
