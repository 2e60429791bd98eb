set(FOLDER_SOURCES
  input.cpp
  input_system.cpp
  window_events.cpp
)
