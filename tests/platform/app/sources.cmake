set(FOLDER_SOURCES
  application_test.cpp
)
