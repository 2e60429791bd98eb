set(FOLDER_SOURCES
  file_store_test.cpp
  preferences_test.cpp
  save_store_test.cpp
  record_file_test.cpp
  corruption_test.cpp
  storage_test.cpp
)
