set(FOLDER_SOURCES
  ../platform/web/local_http_server.cpp
  promo_list_test.cpp
  promo_screens_test.cpp
)
