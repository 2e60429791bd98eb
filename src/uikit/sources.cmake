set(FOLDER_SOURCES
  delay_to_destroy_on_start.cpp
  ui_control.cpp
)
