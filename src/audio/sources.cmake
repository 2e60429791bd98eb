set(FOLDER_SOURCES
  audio_manager.cpp
  audio_master_manager.cpp
  audio_master_play.cpp
  audio_script_commands.cpp
  volume_control.cpp
)
