set(FOLDER_SOURCES
  ai_behavior_test.cpp
  nav_agent_test.cpp
  unit_test_kit.cpp
)
