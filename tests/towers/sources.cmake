set(FOLDER_SOURCES
  price_test.cpp
  tower_test.cpp
)
