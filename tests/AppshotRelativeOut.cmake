# appshot started in WORK with files named relative to it: the picture and the
# prompt log land in WORK, although the program works in its own directory.
file(MAKE_DIRECTORY ${WORK})
file(REMOVE ${WORK}/shot.png ${WORK}/prompts.txt)
execute_process(COMMAND ${APPSHOT} --prompt-log prompts.txt --out shot.png WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "appshot failed with ${rc}")
endif()
foreach(f shot.png prompts.txt)
  if(NOT EXISTS ${WORK}/${f})
    message(FATAL_ERROR "appshot wrote no ${f} where it was started")
  endif()
endforeach()
