set(FOLDER_SOURCES
  camera.cpp
  particle_system.cpp
  renderer.cpp
  screen.cpp
  sorting_layers.cpp
)
