set(FOLDER_SOURCES
  ui_control.cpp
)
