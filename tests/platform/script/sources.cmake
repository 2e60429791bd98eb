set(FOLDER_SOURCES
  script_driver_test.cpp
  script_number_test.cpp
)
