set(FOLDER_SOURCES
  audio_content_test.cpp
  audio_system_test.cpp
  playlist_controller_test.cpp
  sdl_audio_device_test.cpp
  synth_test.cpp
)
