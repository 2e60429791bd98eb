set(FOLDER_SOURCES
  camera_control_test.cpp
  camera_drag_test.cpp
  camera_touch_content_test.cpp
  price_test.cpp
  show_info_test.cpp
)
