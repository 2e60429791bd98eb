#include "platform/script/script_driver.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace wl {
namespace {

struct DriverCase {
  const char* script;
  int exitCode;
  const char* message;  // part of what standard error must say; "" for none
};

TEST(ScriptDriver, FailuresNameTheLineAndStopTheRun) {
  const DriverCase cases[] = {
      {"frames 2\n# a comment\nwait 0.1\nquit\nbogus", 0, ""},
      {"frames 1\nbogus 3\n", 1, "test:2: unknown command \"bogus\""},
      {"wait soon\n", 1, "test:1: wait: usage: wait SECONDS"},
      {"wait 2s\n", 1, "test:1: wait: usage: wait SECONDS"},
      {"frames 2.5\n", 1, "test:1: frames: usage: frames N"},
      {"tap world 1 up\n", 1, "test:1: tap: usage: tap world X Y"},
      {"drag 0 0 1 nan\n", 1, "test:1: drag: usage: drag X1 Y1 X2 Y2"},
      {"\n\ntap ui Nowhere/Button\n", 1, "test:3: tap: no interface object \"Nowhere/Button\""},
      {"key sideways\n", 1, "test:1: key: unknown key \"sideways\""},
      {"expect log \"never said\"\n", 1, "test:1: expect: no log line contains \"never said\""},
      {"scene NoSuchScene\n", 1, "test:1: scene: scene \"NoSuchScene\" could not be loaded"},
  };
  for (const DriverCase& c : cases) {
    EngineConfig config;
    config.contentDir = WARDLINE_SOURCE_DIR "/tests/fixtures";
    Engine engine(config);
    ScriptDriver driver(engine);
    Log::SetEcho(false);
    testing::internal::CaptureStderr();
    int code = driver.Run(c.script, "test");
    std::string err = testing::internal::GetCapturedStderr();
    Log::SetEcho(true);
    EXPECT_EQ(code, c.exitCode) << c.script;
    if (*c.message) {
      EXPECT_NE(err.find(c.message), std::string::npos) << err;
    }
  }
}

TEST(ScriptDriver, WaitRunsSimulatedFramesAndGlobalCommandsJoin) {
  ScriptDriver::RegisterGlobal("mark", [](ScriptDriver& d, const ScriptDriver::Args& a) {
    Log::Info("mark " + (a.empty() ? std::string() : a[0]));
    (void)d;
    return std::string();
  });
  Engine engine;
  ScriptDriver driver(engine);
  EXPECT_EQ(driver.Run("wait 2\nmark one\nexpect log \"mark one\"\nexpect nolog \"mark two\"", "t"), 0);
  EXPECT_EQ(engine.clock().frameCount, 120u);
  EXPECT_NEAR(engine.clock().realTime, 2.0, 1e-4);
}

}  // namespace
}  // namespace wl
