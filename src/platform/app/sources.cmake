set(FOLDER_SOURCES
  app_system.cpp
)
