set(FOLDER_SOURCES
  event_manager.cpp
)
