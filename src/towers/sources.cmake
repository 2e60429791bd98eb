set(FOLDER_SOURCES
  camera_control.cpp
  camera_script_commands.cpp
  price.cpp
  show_info.cpp
  touch_effects.cpp
  unit_info.cpp
)
