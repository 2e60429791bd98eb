set(FOLDER_SOURCES
  app_system.cpp
  content_locator.cpp
  local_clock.cpp
)
