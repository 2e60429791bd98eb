set(FOLDER_SOURCES
  content_loader_test.cpp
  document_reader_test.cpp
  field_codec_test.cpp
  lifecycle_test.cpp
  routine_test.cpp
  math_test.cpp
)
