set(FOLDER_SOURCES
  camera_control.cpp
  price.cpp
  show_info.cpp
  touch_effects.cpp
  unit_info.cpp
)
