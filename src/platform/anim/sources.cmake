set(FOLDER_SOURCES
  animator.cpp
)
