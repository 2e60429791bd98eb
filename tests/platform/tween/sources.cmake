set(FOLDER_SOURCES
  ease_test.cpp
  tween_test.cpp
)
