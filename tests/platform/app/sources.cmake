set(FOLDER_SOURCES
  application_test.cpp
  content_locator_test.cpp
  local_clock_test.cpp
  window_memory_test.cpp
)
