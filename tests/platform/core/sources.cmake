set(FOLDER_SOURCES
  content_loader_test.cpp
  lifecycle_test.cpp
  routine_test.cpp
  time_scale_test.cpp
  math_test.cpp
)
