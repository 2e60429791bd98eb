set(FOLDER_SOURCES
  price.cpp
)
