set(FOLDER_SOURCES
  ad_manager.cpp
  ad_popup.cpp
  ad_rewand.cpp
  ad_unit_ids.cpp
  ads_script_commands.cpp
)
