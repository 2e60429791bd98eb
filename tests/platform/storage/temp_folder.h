#pragma once
// A fresh temporary folder per test: `root` is the sandbox, `data` the data folder inside
// it, so a test can check that nothing was written next to the data folder.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/log.h"

namespace wl::test {

namespace fs = std::filesystem;

class TempFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "wl-storage-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root = pattern;
    data = root / "data";
    Log::SetEcho(false);
  }
  void TearDown() override {
    Log::SetEcho(true);
    std::error_code ec;
    fs::remove_all(root, ec);
  }

  std::optional<std::string> Bytes(const std::string& name) const {
    std::ifstream in(data / name, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void Put(const std::string& name, const std::string& bytes) const {
    fs::create_directories(data);
    std::ofstream(data / name, std::ios::binary | std::ios::trunc) << bytes;
  }
  bool Has(const std::string& name) const { return fs::exists(data / name); }
  /// Every entry of `folder`, by file name.
  static std::set<std::string> List(const fs::path& folder) {
    std::set<std::string> out;
    if (!fs::exists(folder)) return out;
    for (auto& e : fs::directory_iterator(folder)) out.insert(e.path().filename().string());
    return out;
  }
  std::string PathText(const std::string& name) const { return (data / name).string(); }

  fs::path root;
  fs::path data;
};

}  // namespace wl::test
