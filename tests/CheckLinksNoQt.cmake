# Fails when the program FILE needs a Qt library at run time, or when one of
# LIBS (the libraries its target links, with those they bring, separated by
# "|") is Qt: a library that is linked but not needed still ties the program
# to Qt.
string(REPLACE "|" ";" libs "${LIBS}")
foreach(lib ${libs})
  if(lib MATCHES "Qt[0-9]*::|libQt")
    message(FATAL_ERROR "${FILE} links ${lib}")
  endif()
endforeach()
file(GET_RUNTIME_DEPENDENCIES EXECUTABLES ${FILE} RESOLVED_DEPENDENCIES_VAR resolved
     UNRESOLVED_DEPENDENCIES_VAR unresolved)
foreach(dependency ${resolved} ${unresolved})
  get_filename_component(name ${dependency} NAME)
  if(name MATCHES "^libQt")
    message(FATAL_ERROR "${FILE} needs ${dependency}")
  endif()
endforeach()
