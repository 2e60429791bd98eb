set(FOLDER_SOURCES
  defend_point_test.cpp
  flame_status_test.cpp
  price_test.cpp
  tower_action_test.cpp
  tower_save_by_wave_test.cpp
  tower_test.cpp
)
