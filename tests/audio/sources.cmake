set(FOLDER_SOURCES
  audio_manager_test.cpp
  music_test.cpp
  volume_control_test.cpp
)
