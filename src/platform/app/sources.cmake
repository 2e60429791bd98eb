set(FOLDER_SOURCES
  app_system.cpp
  local_clock.cpp
)
