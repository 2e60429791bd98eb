set(FOLDER_SOURCES
  ad_types.cpp
  ads_system.cpp
  house_ad_network.cpp
)
