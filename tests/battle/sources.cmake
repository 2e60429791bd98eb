set(FOLDER_SOURCES
  event_manager_test.cpp
  level_manager_test.cpp
  pathway_test.cpp
  spawn_point_test.cpp
  ui_manager_test.cpp
  waves_timer_test.cpp
)
