set(FOLDER_SOURCES
  app_system.cpp
  content_locator.cpp
  local_clock.cpp
  window_memory.cpp
)
