set(FOLDER_SOURCES
  math.cpp
  log.cpp
)
