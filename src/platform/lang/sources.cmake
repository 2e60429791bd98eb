set(FOLDER_SOURCES
  localization.cpp
  language_system.cpp
)
