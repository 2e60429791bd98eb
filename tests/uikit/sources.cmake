set(FOLDER_SOURCES
  common_lib_toastand_dialog_test.cpp
  delay_to_destroy_on_start_test.cpp
  dialog_language_test.cpp
  ui_control_test.cpp
)
