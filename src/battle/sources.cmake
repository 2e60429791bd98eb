set(FOLDER_SOURCES
  enemy_save.cpp
  event_manager.cpp
  pathway.cpp
  spawn_control.cpp
  waypoint.cpp
)
