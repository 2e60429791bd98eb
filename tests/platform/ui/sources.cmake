set(FOLDER_SOURCES
  label_test.cpp
  ui_input_test.cpp
  ui_layout_test.cpp
  ui_raycast_test.cpp
)
