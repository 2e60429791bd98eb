set(FOLDER_SOURCES
  ad_units_test.cpp
  ads_content_test.cpp
)
