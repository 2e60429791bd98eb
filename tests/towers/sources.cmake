set(FOLDER_SOURCES
  price_test.cpp
)
