set(FOLDER_SOURCES
  scene_dump.cpp
  script_driver.cpp
)
