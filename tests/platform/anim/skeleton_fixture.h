#pragma once
// A small skeleton whose world positions can be worked out by hand.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/anim/skeleton_data.h"

namespace wl::test {

// root at the origin; arm 1 unit to the right, turned a quarter up; hand 2 units along the
// arm (so at (1, 2)) at half scale.
inline constexpr const char* kFixtureSkeleton = R"({
  "name": "fixture",
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "position": [1, 0], "rotation": 90},
    {"name": "hand", "parent": "arm", "position": [2, 0], "scale": 0.5}
  ],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "art/body", "size": [2, 1]},
    {"name": "hand", "bone": "hand", "attachment": "art/hand", "color": "#FF8000",
     "pivot": [0, 0.5], "size": [1, 1]},
    {"name": "hat", "bone": "root", "offset": [0, 1], "size": [1, 1]}
  ],
  "skins": {
    "red": {"body": {"art/body": "art/body_red", "art/body_alt": "art/body_alt_red"}, "hat": "art/hat"},
    "bare": {"hand": null}
  },
  "animations": {
    "wave": {
      "duration": 1,
      "bones": {"arm": {"rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]}}
    },
    "swap": {
      "duration": 1,
      "slots": {
        "body": {"attachment": [{"time": 0, "value": "art/body"}, {"time": 0.5, "value": "art/body_alt"}]},
        "hat": {"attachment": [{"time": 0, "value": null}]},
        "hand": {"color": [{"time": 0, "value": "#FFFFFF"}, {"time": 1, "value": "#000000"}],
                 "alpha": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]}
      }
    },
    "slide": {
      "duration": 2,
      "bones": {"root": {"translate": [{"time": 0, "value": [0, 0]}, {"time": 2, "value": [4, 0]}],
                         "scale": [{"time": 0, "value": 1}, {"time": 2, "value": [3, 3]}]}}
    }
  }
})";

inline std::shared_ptr<const SkeletonData> LoadFixture() {
  std::string error;
  auto data = SkeletonData::Parse(kFixtureSkeleton, "fixture.json", error);
  EXPECT_TRUE(data) << error;
  return data;
}

}  // namespace wl::test
