// The monkey's stuck-state checks catch what they are for: a clock stopped with no dialog
// open, a dialog the back key should close but does not, a dialog with no way out. Its runs on the real game are
// the e2e script tests/e2e/monkey.script.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/time_scale.h"
#include "platform/script/script_driver.h"
#include "uikit/kit_test_kit.h"

namespace wl {
namespace {

using MonkeyTest = kittest::KitTest;

TEST_F(MonkeyTest, AClockStoppedWithNoDialogOpenFailsTheRunNamingTheSeed) {
  ScriptDriver driver(*engine);
  GameObject* holder = world().CreateObject("Stopper");
  TimeScale::Pause(holder);
  engine->Frame(kittest::kFrame);
  const std::string error = driver.Call("monkey", {"41", "5"});
  EXPECT_NE(error.find("the time scale is 0 with no dialog open"), std::string::npos) << error;
  EXPECT_NE(error.find("seed 41"), std::string::npos) << error;

  TimeScale::Unpause(holder);
  engine->Frame(kittest::kFrame);
  EXPECT_EQ(driver.Call("monkey", {"41", "5"}), "") << "the same play with the clock running";
}

TEST_F(MonkeyTest, ADialogBackCannotCloseFailsTheRun) {
  struct Case {
    const char* dialog;
    const char* error;
  } cases[] = {
      // A settings dialog without its controller: nothing hears the back key.
      {"DialogSetting", "back does not close UI/DialogSetting"},
      // A dialog back may leave open, but with no button either: no way out.
      {"DialogRate", "UI/DialogRate stays open: back does not close it and it has no live button"},
  };
  ScriptDriver driver(*engine);
  for (const Case& c : cases) {
    GameObject* dialog = world().CreateObject(c.dialog);
    dialog->transform()->SetParent(Root()->transform());
    const std::string error = driver.Call("monkey", {"42", "20"});
    EXPECT_NE(error.find(c.error), std::string::npos) << c.dialog << ": " << error;
    Destroy(dialog);
    engine->Frame(kittest::kFrame);
  }
}

}  // namespace
}  // namespace wl
