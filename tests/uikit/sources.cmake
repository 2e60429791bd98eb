set(FOLDER_SOURCES
  ui_control_test.cpp
)
