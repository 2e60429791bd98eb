set(FOLDER_SOURCES
  math_test.cpp
)
