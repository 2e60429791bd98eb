set(FOLDER_SOURCES
  ../platform/web/local_http_server.cpp
  ad_units_test.cpp
  ads_content_test.cpp
  promo_list_test.cpp
  promo_screens_test.cpp
)
