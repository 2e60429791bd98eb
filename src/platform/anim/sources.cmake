set(FOLDER_SOURCES
  animation_timeline.cpp
  animator.cpp
  skeleton_animation.cpp
  skeleton_data.cpp
  skeleton_draw_list.cpp
  skeleton_instance.cpp
)
