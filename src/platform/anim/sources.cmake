set(FOLDER_SOURCES
  affine2.cpp
  animation_timeline.cpp
  skeleton_data.cpp
  skeleton_instance.cpp
  skeleton_draw_list.cpp
)
