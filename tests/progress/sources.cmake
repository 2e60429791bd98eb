set(FOLDER_SOURCES
  data_manager_test.cpp
  menu_flow_test.cpp
  menus_test.cpp
)
