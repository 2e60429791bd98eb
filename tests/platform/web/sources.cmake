set(FOLDER_SOURCES
  curl_http_test.cpp
  http_service_test.cpp
  image_header_test.cpp
  local_http_server.cpp
)
