set(FOLDER_SOURCES
  delay_to_destroy_on_start_test.cpp
  ui_control_test.cpp
)
