set(FOLDER_SOURCES
  ease.cpp
  tween_system.cpp
  tweens.cpp
)
