set(FOLDER_SOURCES
  lang_content_test.cpp
  localization_test.cpp
)
