/*
 * Checks how skeleton JSON becomes SkeletonData, and how bad input is refused. The shared fixture
 * covers the normal result: indices that link bones, slots, images and skins, plus the lookups by
 * name. A small inline document covers the values filled in when keys are left out. A table of
 * malformed documents then pins the error text, which has the form file, path inside the document,
 * reason. Failure is reported in three ways that must agree: a null result, the error string and
 * the log.
 */
#include "platform/anim/skeleton_data.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/anim/skeleton_fixture.h"

namespace wl {
namespace {

TEST(SkeletonData, ParsesTheFixture) {
  // LoadFixture records the parse error itself but still returns the null pointer, so the
  // assertion on the next line has to stop the test before data is used.
  auto data = test::LoadFixture();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->name(), "fixture");
  ASSERT_EQ(data->bones().size(), 3u);
  // Bones keep the order of the document, and a parent is stored as an index into the same list.
  // Here hand is bone 2 and its parent arm is bone 1.
  EXPECT_EQ(data->bones()[2].parent, data->FindBone("arm"));
  EXPECT_EQ(data->bones()[2].scale, Vector2(0.5f, 0.5f)) << "one number scales both axes";
  ASSERT_EQ(data->slots().size(), 3u);
  EXPECT_EQ(data->slots()[2].attachment, kNoImage) << "a slot may start empty";
  // A slot holds an index into images() and not a path, so kNoImage must be ruled out before such
  // a lookup.
  EXPECT_EQ(data->images()[data->slots()[0].attachment], "art/body");
  EXPECT_EQ(data->FindSkin("default"), 0);
  // The fixture declares only "red" and "bare", yet "default" exists at index 0. The other skins
  // come after it, and their exact order is left open here.
  EXPECT_GT(data->FindSkin("red"), 0);
  // An unknown name gives -1, which must not be used as an index.
  EXPECT_EQ(data->FindAnimation("nope"), -1);
  EXPECT_FLOAT_EQ(data->animations()[data->FindAnimation("slide")].duration, 2);
  // Each image is listed once, however many slots, skins and keys use it.
  EXPECT_EQ(data->images().size(), 6u);
}

// The document leaves out both "name" and "duration". The name is then the file name without its
// directory and extension, so "dir/unnamed.json" gives "unnamed". The duration is the time of the
// last key, 0.7, and not the span of 0.5 between the two keys.
TEST(SkeletonData, DurationDefaultsToTheLastKeyAndNameToTheFile) {
  std::string error;
  auto data = SkeletonData::Parse(R"({
    "bones": [{"name": "root"}],
    "slots": [],
    "animations": {"a": {"bones": {"root": {"rotate": [{"time": 0.2, "value": 0}, {"time": 0.7, "value": 5}]}}}}
  })", "dir/unnamed.json", error);
  ASSERT_TRUE(data) << error;
  EXPECT_EQ(data->name(), "unnamed");
  EXPECT_FLOAT_EQ(data->animations()[0].duration, 0.7f);
}

// Callers and authors find a mistake through this text, so changing a message or the way a path is
// built means changing the rows below as well.
TEST(SkeletonData, MalformedDocumentsNameTheFileAndThePath) {
  // The label is printed when a row fails, json is the input, and expected is how the error must
  // begin, file name included.
  struct Case { const char* what; const char* json; const char* expected; };
  // A missing key is reported at the object that lacks it, as in /slots/0, while an unknown or bad
  // key is reported at its own path, as in /bones/0/rotaton. Array elements appear by index, and a
  // slash inside a name becomes ~1, as in JSON Pointer. The row with a bone named 5 has two
  // faults: looking for parent 'r' among the later bones must cope with a name that is not text,
  // and the error must still be the one for bone 0. The number 1e400 is beyond a double, so the
  // JSON itself is rejected.
  const Case cases[] = {
      {"not JSON", R"({"bones": [)", "bad.json: /: not valid JSON"},
      {"not an object", R"([1, 2])", "bad.json: /: must be an object"},
      {"no bones", R"({"slots": []})", "bad.json: /: missing key 'bones'"},
      {"empty bones", R"({"bones": [], "slots": []})", "bad.json: /bones: a skeleton needs at least one bone"},
      {"unknown top-level key", R"({"bones": [{"name": "r"}], "slots": [], "bonez": 1})",
       "bad.json: /bonez: unknown key 'bonez'"},
      {"misspelt bone key", R"({"bones": [{"name": "r", "rotaton": 5}], "slots": []})",
       "bad.json: /bones/0/rotaton: unknown key 'rotaton'"},
      {"bone without a name", R"({"bones": [{"name": ""}], "slots": []})",
       "bad.json: /bones/0/name: must be a non-empty text"},
      {"duplicate bone", R"({"bones": [{"name": "r"}, {"name": "r"}], "slots": []})",
       "bad.json: /bones/1/name: bone 'r' is listed twice"},
      {"unknown parent", R"({"bones": [{"name": "r"}, {"name": "a", "parent": "x"}], "slots": []})",
       "bad.json: /bones/1/parent: unknown bone 'x'"},
      {"parent listed later", R"({"bones": [{"name": "a", "parent": "r"}, {"name": "r"}], "slots": []})",
       "bad.json: /bones/0/parent: parent bone 'r' must be listed before 'a'"},
      {"unknown parent next to a bone named by a number", R"({"bones": [{"name": "a", "parent": "r"}, {"name": 5}], "slots": []})",
       "bad.json: /bones/0/parent: unknown bone 'r'"},
      {"rotation as text", R"({"bones": [{"name": "r", "rotation": "90"}], "slots": []})",
       "bad.json: /bones/0/rotation: must be a number"},
      {"number too large for a float", R"({"bones": [{"name": "r", "rotation": 1e35}], "slots": []})",
       "bad.json: /bones/0/rotation: must be a finite number"},
      {"number too large for JSON", R"({"bones": [{"name": "r", "rotation": 1e400}], "slots": []})",
       "bad.json: /: not valid JSON"},
      {"position with one number", R"({"bones": [{"name": "r", "position": [1]}], "slots": []})",
       "bad.json: /bones/0/position: must be an array of two numbers"},
      {"position with a bad number", R"({"bones": [{"name": "r", "position": [1, null]}], "slots": []})",
       "bad.json: /bones/0/position/1: must be a number"},
      {"slot on an unknown bone", R"({"bones": [{"name": "r"}], "slots": [{"name": "s", "bone": "arm", "size": [1, 1]}]})",
       "bad.json: /slots/0/bone: unknown bone 'arm'"},
      {"slot without size", R"({"bones": [{"name": "r"}], "slots": [{"name": "s", "bone": "r"}]})",
       "bad.json: /slots/0: missing key 'size'"},
      {"slot of zero width", R"({"bones": [{"name": "r"}], "slots": [{"name": "s", "bone": "r", "size": [0, 1]}]})",
       "bad.json: /slots/0/size: width and height must be positive"},
      {"bad colour", R"({"bones": [{"name": "r"}], "slots": [{"name": "s", "bone": "r", "size": [1, 1], "color": "red"}]})",
       "bad.json: /slots/0/color: must be a colour"},
      {"empty image path", R"({"bones": [{"name": "r"}], "slots": [{"name": "s", "bone": "r", "size": [1, 1], "attachment": ""}]})",
       "bad.json: /slots/0/attachment: must be a non-empty text"},
      {"skin of an unknown slot", R"({"bones": [{"name": "r"}], "slots": [], "skins": {"2": {"cape": "art/c"}}})",
       "bad.json: /skins/2/cape: unknown slot 'cape'"},
      {"skin swap to a number", R"({"bones": [{"name": "r"}], "slots": [{"name": "s", "bone": "r", "size": [1, 1]}], "skins": {"2": {"s": {"art/a": 5}}}})",
       "bad.json: /skins/2/s/art~1a: must be a non-empty text"},
      {"negative move speed", R"({"bones": [{"name": "r"}], "slots": [], "animations": {"walk": {"moveSpeed": -1}}})",
       "bad.json: /animations/walk/moveSpeed: must not be negative"},
      {"animation of an unknown bone",
       R"({"bones": [{"name": "r"}], "slots": [], "animations": {"walk": {"bones": {"leg": {}}}}})",
       "bad.json: /animations/walk/bones/leg: unknown bone 'leg'"},
      {"animation of an unknown slot",
       R"({"bones": [{"name": "r"}], "slots": [], "animations": {"walk": {"slots": {"hat": {}}}}})",
       "bad.json: /animations/walk/slots/hat: unknown slot 'hat'"},
      {"unknown timeline",
       R"({"bones": [{"name": "r"}], "slots": [], "animations": {"walk": {"bones": {"r": {"spin": []}}}}})",
       "bad.json: /animations/walk/bones/r/spin: unknown key 'spin'"},
      {"key without time",
       R"({"bones": [{"name": "r"}], "slots": [], "animations": {"walk": {"bones": {"r": {"rotate": [{"value": 1}]}}}}})",
       "bad.json: /animations/walk/bones/r/rotate/0: missing key 'time'"},
      {"negative time",
       R"({"bones": [{"name": "r"}], "slots": [], "animations": {"walk": {"bones": {"r": {"rotate": [{"time": -1, "value": 1}]}}}}})",
       "bad.json: /animations/walk/bones/r/rotate/0/time: must not be negative"},
      {"keys out of order",
       R"({"bones": [{"name": "r"}], "slots": [], "animations": {"walk": {"bones": {"r": {"rotate": [{"time": 0.5, "value": 1}, {"time": 0.2, "value": 2}]}}}}})",
       "bad.json: /animations/walk/bones/r/rotate/1/time: keys must be in time order"},
      {"key past the duration",
       R"({"bones": [{"name": "r"}], "slots": [], "animations": {"walk": {"duration": 1, "bones": {"r": {"translate": [{"time": 1.5, "value": [0, 0]}]}}}}})",
       "bad.json: /animations/walk/bones/r/translate/0/time: key is past the animation's duration"},
      {"unknown curve",
       R"({"bones": [{"name": "r"}], "slots": [], "animations": {"walk": {"bones": {"r": {"rotate": [{"time": 0, "value": 1, "curve": "bouncy"}]}}}}})",
       "bad.json: /animations/walk/bones/r/rotate/0/curve: must be one of"},
      {"curve on an attachment key",
       R"({"bones": [{"name": "r"}], "slots": [{"name": "s", "bone": "r", "size": [1, 1]}], "animations": {"walk": {"slots": {"s": {"attachment": [{"time": 0, "value": null, "curve": "linear"}]}}}}})",
       "bad.json: /animations/walk/slots/s/attachment/0/curve: unknown key 'curve'"},
      {"alpha out of range",
       R"({"bones": [{"name": "r"}], "slots": [{"name": "s", "bone": "r", "size": [1, 1]}], "animations": {"walk": {"slots": {"s": {"alpha": [{"time": 0, "value": 2}]}}}}})",
       "bad.json: /animations/walk/slots/s/alpha/0/value: alpha must be between 0 and 1"},
      {"slash in a name is escaped in the path",
       R"({"bones": [{"name": "r"}], "slots": [], "animations": {"a/b": {"bones": {"x": {}}}}})",
       "bad.json: /animations/a~1b/bones/x: unknown bone 'x'"},
  };
  for (const Case& c : cases) {
    // The capture and the error string are created anew for each row, so a message from an earlier
    // row cannot make a later one pass.
    LogCapture log;
    std::string error;
    auto data = SkeletonData::Parse(c.json, "bad.json", error);
    // These checks are EXPECT and not ASSERT, so one failing row does not hide the results of the
    // rows after it.
    EXPECT_FALSE(data) << c.what;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // Messages may go on after the expected text, as "must be one of" does before its list of
    // choices. An error left empty fails here, because no expected text is empty.
    EXPECT_EQ(error.rfind(c.expected, 0), 0u) << c.what << "\n  got: " << error;
    // The log must contain the whole error, not just the prefix compared above.
    EXPECT_TRUE(log.Contains(error)) << c.what << ": the error is also logged";
  }
}

TEST(SkeletonData, UnreadableFileIsAnError) {
  LogCapture log;
  std::string error;
  EXPECT_FALSE(SkeletonData::LoadFile("/nonexistent/skeleton.json", error));
  // Nothing has been parsed at this point, so the message holds the file path and the reason but
  // no path inside a document. The comparison is exact here, unlike the prefix test for malformed
  // documents.
  EXPECT_EQ(error, "/nonexistent/skeleton.json: cannot be read");
  EXPECT_TRUE(log.Contains(error));
}

}  // namespace
}  // namespace wl
