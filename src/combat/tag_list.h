#pragma once
// Triggers and effects name in content the tags they reach; an empty list reaches every tag.

#include <algorithm>
#include <string>
#include <vector>

namespace wl {

inline bool TagListAllows(const std::vector<std::string>& tags, const std::string& tag) {
  return tags.empty() || std::find(tags.begin(), tags.end(), tag) != tags.end();
}

}  // namespace wl
