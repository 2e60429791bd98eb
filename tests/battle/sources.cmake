set(FOLDER_SOURCES
  event_manager_test.cpp
)
