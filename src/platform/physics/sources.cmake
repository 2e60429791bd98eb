set(FOLDER_SOURCES
  box_collider_2d.cpp
  circle_collider_2d.cpp
  collider_2d.cpp
  physics_2d.cpp
  physics_world.cpp
)
