set(FOLDER_SOURCES
  btn_language.cpp
  common_lib_toastand_dialog.cpp
  delay_to_destroy_on_start.cpp
  dialog_language.cpp
  setting_load.cpp
  ui_control.cpp
)
