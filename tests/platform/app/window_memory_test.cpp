/*
 * Runs two engines in turn over one data folder to check that the window's size and fullscreen
 * state survive from one run to the next. The first engine stores them and is destroyed at the end
 * of its block, then the second recalls them. Requests to change the window are collected through
 * Screen::TakeWindowRequest.
 */
#include "platform/app/window_memory.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/temp_folder.h"

namespace wl {
namespace {

using WindowMemoryTest = test::TempFolderTest;

TEST_F(WindowMemoryTest, TheNextRunOpensTheWindowAsThePlayerLeftIt) {
  EngineConfig config;
  config.dataDir = data.string();
  {
    Engine first(config);
    WindowRequest none;
    EXPECT_FALSE(Screen::TakeWindowRequest(none)) << "a first run asks for nothing";
    WindowMemory::Restore(false);
    EXPECT_FALSE(Screen::TakeWindowRequest(none));
    Screen::SetSize(1600, 900);
    WindowMemory::ToggleFullscreen();  // F11
    WindowRequest asked;
    ASSERT_TRUE(Screen::TakeWindowRequest(asked));
    EXPECT_TRUE(asked.fullscreen);
    EXPECT_TRUE(Screen::fullscreen());
    Screen::SetSize(2560, 1440);  // the whole monitor
    // Screen now holds 2560 by 1440, so Remember must not store that as the windowed size: 1600 by
    // 900 has to come back.
    WindowMemory::Remember();     // quit while fullscreen
  }
  Engine second(config);
  const WindowRequest back = WindowMemory::Recall(false);
  EXPECT_TRUE(back.fullscreen);
  EXPECT_EQ(back.width, 1600) << "the windowed size from before fullscreen, not the monitor's";
  EXPECT_EQ(back.height, 900);
  EXPECT_EQ(WindowMemory::Recall(true).width, 0) << "--window chose the size";
  EXPECT_TRUE(WindowMemory::Recall(true).fullscreen);

  WindowMemory::ToggleFullscreen();  // F11 again: windowed
  WindowRequest asked;
  ASSERT_TRUE(Screen::TakeWindowRequest(asked));
  EXPECT_FALSE(asked.fullscreen);
  EXPECT_FALSE(WindowMemory::Recall(false).fullscreen);

  // A damaged preference is no window anyone left.
  for (int silly : {0, 12, -5, 100000}) {
    // A width of 0 from Recall means no stored size is used.
    PlayerPrefs::SetInt(WindowMemory::kWidth, silly);
    EXPECT_EQ(WindowMemory::Recall(false).width, 0) << silly;
  }
  Screen::SetSize(1280, 720);
}

}  // namespace
}  // namespace wl
