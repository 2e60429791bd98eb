// Every game script command refuses a malformed number with its usage line, the way the
// driver's own commands do, instead of reading it as 0 and going on.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/script/script_driver.h"

namespace wl {
namespace {

TEST(ScriptCommandNumbers, AMalformedNumberFailsItsLine) {
  const char* lines[] = {
      "hurt check abc",          "hurt status Ice lots",     "hurt mark 0 0 wide",
      "damage all 5x",           "damage auto -",            "waitfor log Victory soon",
      "waitgold 10g 5",          "waitgold 10 5s",           "status every often",
      "waitspawn Goblin two 5",  "waitenemy 0 0 1 forever",  "waitsquad Place1 fight 2m",
      "waitburn Orc 3.5 10",     "build Place1 BuildBallista later",
      "gems 1e2",                "waitgem soon",             "camera x atleast left",
      "timescale is slow",       "audio ready 1s",           "ad fail once",
      "web idle 2s",             "apps count none",          "monkey seven 10",
      "monkey 7 10s",
  };
  EngineConfig config;
  config.contentDir = WARDLINE_SOURCE_DIR "/tests/fixtures";
  Engine engine(config);
  ScriptDriver driver(engine);
  for (const char* line : lines) {
    Log::SetEcho(false);
    testing::internal::CaptureStderr();
    const int code = driver.Run(line, "t");
    const std::string err = testing::internal::GetCapturedStderr();
    Log::SetEcho(true);
    EXPECT_EQ(code, 1) << line;
    EXPECT_TRUE(err.find("usage") != std::string::npos)
        << line << ": " << err;
  }
}

}  // namespace
}  // namespace wl
