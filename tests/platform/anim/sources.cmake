set(FOLDER_SOURCES
  affine2_test.cpp
  animation_timeline_test.cpp
  skeleton_data_test.cpp
  skeleton_instance_test.cpp
  skeleton_draw_list_test.cpp
  skeleton_content_test.cpp
)
