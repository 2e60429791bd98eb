set(FOLDER_SOURCES
  house_ad_network_test.cpp
)
