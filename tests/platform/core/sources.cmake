set(FOLDER_SOURCES
  lifecycle_test.cpp
  math_test.cpp
)
