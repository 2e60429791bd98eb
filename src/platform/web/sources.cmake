set(FOLDER_SOURCES
  curl_transport.cpp
  fake_transport.cpp
  http.cpp
  http_service.cpp
  image_header.cpp
  web_system.cpp
)
