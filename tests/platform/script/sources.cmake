set(FOLDER_SOURCES
  script_driver_test.cpp
)
