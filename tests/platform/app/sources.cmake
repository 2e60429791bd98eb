set(FOLDER_SOURCES
  application_test.cpp
  local_clock_test.cpp
)
