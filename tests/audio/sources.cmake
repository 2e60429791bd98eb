set(FOLDER_SOURCES
  audio_manager_test.cpp
  music_test.cpp
  sound_content_test.cpp
  volume_control_test.cpp
)
