set(FOLDER_SOURCES
  collider_2d_test.cpp
  layer_mask_test.cpp
  layer_rules_test.cpp
  physics_2d_test.cpp
  physics_world_test.cpp
)
