# Copies SRC to DST when SRC exists and DST does not yet hold the same file.
if(EXISTS "${SRC}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different "${SRC}" "${DST}")
endif()
