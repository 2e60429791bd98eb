set(FOLDER_SOURCES
  scene_dump.cpp
  script_driver.cpp
  script_number.cpp
)
