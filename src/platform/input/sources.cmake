set(FOLDER_SOURCES
  input.cpp
  input_system.cpp
)
