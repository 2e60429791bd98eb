set(FOLDER_SOURCES
  ai_behavior_test.cpp
  damage_taker_test.cpp
  heath_bar_test.cpp
  nav_agent_test.cpp
  sprite_sorting_test.cpp
  unit_test_kit.cpp
)
