# Each source folder lists its own files in <folder>/sources.cmake:
#   set(FOLDER_SOURCES a.cpp b.cpp)
# wardline_collect(OUT BASE folder...) gathers them as absolute paths; missing folders are
# skipped, so a folder takes part as soon as it has a list.
function(wardline_collect out base)
  set(result)
  foreach(folder IN LISTS ARGN)
    set(FOLDER_SOURCES)
    if(EXISTS ${base}/${folder}/sources.cmake)
      include(${base}/${folder}/sources.cmake)
      list(TRANSFORM FOLDER_SOURCES PREPEND ${base}/${folder}/)
      list(APPEND result ${FOLDER_SOURCES})
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()
