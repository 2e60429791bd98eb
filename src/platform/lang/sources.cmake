set(FOLDER_SOURCES
  localization.cpp
)
