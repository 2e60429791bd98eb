// Damaged files, for each of our formats: the damage is logged with the file's path, the
// bad file is kept aside as "<name>.corrupt", the ".bak" comes back when it is good, and no
// other file of the player is touched.

#include <gtest/gtest.h>

#include "platform/storage/checksum.h"
#include "platform/storage/envelope.h"
#include "platform/storage/storage.h"
#include "platform/storage/temp_folder.h"

namespace wl {
namespace {

namespace fs = std::filesystem;

// One kind of file the storage writes, reduced to "store a number, read it back".
struct Format {
  const char* label;
  const char* file;
  std::function<void(Storage&, int)> write;
  std::function<std::optional<int>(Storage&)> read;
};

const Format kFormats[] = {
    {"preferences", Preferences::kFileName,
     [](Storage& s, int v) { s.Prefs().SetInt("SoundEffect", v); },
     [](Storage& s) -> std::optional<int> {
       if (!s.Prefs().HasKey("SoundEffect")) return std::nullopt;
       return s.Prefs().GetInt("SoundEffect");
     }},
    {"save store", "Map1.kvf", [](Storage& s, int v) { s.Saves().Save("goldAmount", v, "Map1.kvf"); },
     [](Storage& s) -> std::optional<int> {
       if (!s.Saves().FileExists("Map1.kvf")) return std::nullopt;
       return s.Saves().Load("goldAmount", "Map1.kvf", -1);
     }},
    {"record", "GameProgress.dat",
     [](Storage& s, int v) {
       s.Records().Write("/GameProgress.dat", "GameProgressData", {{"gem", v}});
     },
     [](Storage& s) -> std::optional<int> {
       auto fields = s.Records().Read("/GameProgress.dat", "GameProgressData");
       if (!fields) return std::nullopt;
       return fields->at("gem").get<int>();
     }},
};

// A damage turns good bytes of a format into bad ones; a damage that makes no sense for a
// format (a magic for the record files, which have none) returns none.
struct Damage {
  const char* label;
  std::function<std::optional<std::string>(const Format&, const std::string&)> apply;
};

bool IsRecord(const Format& f) { return std::string_view(f.label) == "record"; }

// Hostile CBOR in place of the format's content: for a record the whole file, for our
// envelope the payload under a header that matches it (length and checksum), so the damage
// reaches the CBOR reader in both.
std::string WithCbor(const Format& f, const std::string& good, const std::string& cbor) {
  if (IsRecord(f)) return cbor;
  std::string out = good.substr(0, 8);
  for (std::uint32_t v : {static_cast<std::uint32_t>(cbor.size()), Crc32(cbor)})
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  return out + cbor;
}

const Damage kDamages[] = {
    {"empty", [](const Format&, const std::string&) { return std::string(); }},
    {"truncated", [](const Format&, const std::string& b) { return b.substr(0, b.size() - 3); }},
    {"garbage",
     [](const Format&, const std::string& b) {
       std::string out(b.size(), '\0');
       for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<char>(0xA5 ^ (i * 37));
       return out;
     }},
    {"trailing bytes", [](const Format&, const std::string& b) { return b + "xx"; }},
    {"wrong magic",
     [](const Format& f, const std::string& b) -> std::optional<std::string> {
       if (IsRecord(f)) return std::nullopt;
       std::string out = b;
       out[3] = 'X';
       return out;
     }},
    {"wrong version",
     [](const Format& f, const std::string& b) -> std::optional<std::string> {
       if (IsRecord(f)) return std::nullopt;
       std::string out = b;
       out[4] = 9;
       return out;
     }},
    {"wrong checksum",
     [](const Format& f, const std::string& b) -> std::optional<std::string> {
       if (!IsRecord(f)) {
         std::string out = b;
         out.back() ^= 0x01;  // the last payload byte: still parses, checksum no longer holds
         return out;
       }
       // The gem count changed inside valid CBOR, the stored checksum kept.
       auto rec = nlohmann::json::from_cbor(b);
       rec["fields"]["gem"] = rec["fields"]["gem"].get<int>() + 1;
       auto cbor = nlohmann::json::to_cbor(rec);
       return std::string(cbor.begin(), cbor.end());
     }},
    {"wrong type",
     [](const Format& f, const std::string&) -> std::optional<std::string> {
       if (IsRecord(f)) return RecordFile::Encode("GameConfigurations", {{"gem", 1}});
       // Another of our formats under this name: the other's magic.
       Envelope::Magic other = std::string_view(f.label) == "preferences"
                                   ? Envelope::Magic{'W', 'L', 'K', 'V'}
                                   : Envelope::Magic{'W', 'L', 'P', 'R'};
       return Envelope::Seal(other, 1, {{"goldAmount", 1}});
     }},
    {"not an object",
     [](const Format& f, const std::string& b) -> std::optional<std::string> {
       if (IsRecord(f)) {
         auto cbor = nlohmann::json::to_cbor(nlohmann::json::array({1, 2}));
         return std::string(cbor.begin(), cbor.end());
       }
       Envelope::Magic own;
       std::copy_n(b.begin(), 4, own.begin());
       return Envelope::Seal(own, 1, nlohmann::json::array({1}));
     }},
    // An array header claiming 2^62 elements: nine bytes.
    {"huge length header",
     [](const Format& f, const std::string& b) {
       return WithCbor(f, b, std::string("\x9b\x40\0\0\0\0\0\0\0", 9));
     }},
    {"huge map header",
     [](const Format& f, const std::string& b) {
       return WithCbor(f, b, std::string("\xbb\x40\0\0\0\0\0\0\0", 9));
     }},
    {"deep nesting",
     [](const Format& f, const std::string& b) {
       return WithCbor(f, b, std::string(200000, '\x81') + std::string(1, '\0'));
     }},
    // {"\xff": 1} (with the record's frame around it): a key no UTF-8 text can hold.
    {"text not UTF-8",
     [](const Format& f, const std::string& b) {
       return WithCbor(f, b, std::string("\xa1\x61\xff\x01", 4));
     }},
};

class CorruptionTest : public test::TempFolderTest {
 protected:
  // Each case of a table gets its own data folder.
  void StartCase(const Format& format) {
    data = root / ("case" + std::to_string(++cases_));
    WriteBystanders(format);
  }
  // Files of every format that must come through untouched.
  void WriteBystanders(const Format& format) {
    Storage s(data);
    s.Saves().Save("endlessMap1", 8, "endlesswave.kvf");
    s.Records().Write("/GameConfigs.dat", "GameConfigurations", {{"soundVolume", 0.5}});
    if (std::string_view(Preferences::kFileName) != format.file) s.Prefs().SetInt("Rated", 1);
    else s.Saves().Save("other", 1, "Map2.kvf");
  }
  // Every file of the folder except those of `name` (the file, its .bak and .corrupt).
  std::map<std::string, std::string> Others(const std::string& name) {
    std::map<std::string, std::string> out;
    for (const std::string& file : List(data))
      if (file.rfind(name, 0) != 0) out[file] = *Bytes(file);
    return out;
  }

 private:
  int cases_ = 0;
};

TEST_F(CorruptionTest, ADamagedFileIsSetAsideAndItsGoodBackupComesBack) {
  for (const Format& format : kFormats) {
    for (const Damage& damage : kDamages) {
      SCOPED_TRACE(std::string(format.label) + ", " + damage.label);
      StartCase(format);
      {
        Storage s(data);
        format.write(s, 10);
        format.write(s, 20);  // 10 is now the backup
      }
      std::optional<std::string> bad = damage.apply(format, *Bytes(format.file));
      if (!bad) continue;
      Put(format.file, *bad);
      const std::string goodBackup = *Bytes(std::string(format.file) + ".bak");
      auto others = Others(format.file);

      LogCapture log;
      {
        Storage s(data);
        EXPECT_EQ(format.read(s), 10);
      }
      ASSERT_FALSE(log.lines().empty());
      EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
      EXPECT_TRUE(log.Contains(PathText(format.file))) << log.lines()[0].text;
      EXPECT_EQ(Bytes(std::string(format.file) + ".corrupt"), bad);
      EXPECT_EQ(Bytes(format.file), goodBackup);
      EXPECT_EQ(Others(format.file), others);

      // The restored file reads cleanly in the next run.
      log.Clear();
      Storage s(data);
      EXPECT_EQ(format.read(s), 10);
      EXPECT_TRUE(log.lines().empty()) << log.lines()[0].text;
    }
  }
}

TEST_F(CorruptionTest, WithoutAGoodBackupTheFileIsTreatedAsAbsent) {
  enum class Backup { None, AlsoDamaged };
  for (const Format& format : kFormats) {
    for (Backup backup : {Backup::None, Backup::AlsoDamaged}) {
      SCOPED_TRACE(std::string(format.label) + (backup == Backup::None ? ", no backup" : ", bad backup"));
      StartCase(format);
      {
        Storage s(data);
        format.write(s, 10);
        if (backup == Backup::AlsoDamaged) format.write(s, 20);
      }
      const std::string bak = std::string(format.file) + ".bak";
      Put(format.file, "\x01garbage");
      if (backup == Backup::AlsoDamaged) Put(bak, Bytes(bak)->substr(0, 5));
      auto others = Others(format.file);

      LogCapture log;
      {
        Storage s(data);
        EXPECT_EQ(format.read(s), std::nullopt);
        // The game tells the player, once.
        EXPECT_EQ(s.Files().TakeLostFiles(), std::vector<std::string>{format.file});
        EXPECT_FALSE(s.Files().HasLostFiles());
      }
      EXPECT_TRUE(log.Contains(PathText(format.file)));
      if (backup == Backup::AlsoDamaged) {
        EXPECT_TRUE(log.Contains(PathText(bak)));
      }
      EXPECT_EQ(Bytes(std::string(format.file) + ".corrupt"), "\x01garbage");
      EXPECT_FALSE(Has(format.file));
      EXPECT_EQ(Others(format.file), others);

      // The next save starts afresh and the run after reads it.
      {
        Storage s(data);
        format.write(s, 30);
      }
      Storage s(data);
      EXPECT_EQ(format.read(s), 30);
    }
  }
}

TEST_F(CorruptionTest, EachDamagedCopyIsKept) {
  auto damageAndRead = [&](const std::string& junk) {
    {
      Storage s(data);
      s.Records().Write("/GameProgress.dat", "GameProgressData", {{"gem", 10}});
    }
    Put("GameProgress.dat", junk);
    Storage s(data);
    EXPECT_EQ(s.Records().Read("/GameProgress.dat", "GameProgressData"), std::nullopt);
  };
  damageAndRead("first");
  damageAndRead("second");
  damageAndRead("third");
  EXPECT_EQ(Bytes("GameProgress.dat.corrupt"), "first");
  EXPECT_EQ(Bytes("GameProgress.dat.2.corrupt"), "second");
  EXPECT_EQ(Bytes("GameProgress.dat.3.corrupt"), "third");

  // A disk that keeps damaging the file does not fill the folder: the newest copy takes
  // the last place.
  for (int n = 4; n <= FileStore::kMaxCorruptCopies + 2; ++n) damageAndRead("copy " + std::to_string(n));
  int copies = 0;
  for (const std::string& f : List(data)) copies += f.ends_with(".corrupt");
  EXPECT_EQ(copies, FileStore::kMaxCorruptCopies);
  EXPECT_EQ(Bytes("GameProgress.dat." + std::to_string(FileStore::kMaxCorruptCopies) + ".corrupt"),
            "copy " + std::to_string(FileStore::kMaxCorruptCopies + 2));
}

TEST_F(CorruptionTest, AWriteOverADamagedFileDoesNotMakeItTheBackup) {
  {
    Storage s(data);
    s.Records().Write("/GameProgress.dat", "GameProgressData", {{"gem", 10}});
    s.Records().Write("/GameProgress.dat", "GameProgressData", {{"gem", 20}});
  }
  Put("GameProgress.dat", "junk");
  {
    // Written without reading first, as a save after a fresh start would be.
    Storage s(data);
    s.Records().Write("/GameProgress.dat", "GameProgressData", {{"gem", 30}});
  }
  EXPECT_EQ(Bytes("GameProgress.dat.corrupt"), "junk");
  nlohmann::json fields;
  EXPECT_EQ(RecordFile::Decode(*Bytes("GameProgress.dat.bak"), "GameProgressData", fields), "");
  EXPECT_EQ(fields["gem"], 10);
}

TEST_F(CorruptionTest, ARecordWhoseFieldsDoNotConvertIsUnreadable) {
  using Fields = std::map<std::string, int>;
  {
    Storage s(data);
    s.Records().Write("/DataVersion.dat", "DataVersion", {{"major", 1}, {"minor", 0}});
    s.Records().Write("/DataVersion.dat", "DataVersion", {{"major", "one"}});
  }
  LogCapture log;
  Storage s(data);
  EXPECT_EQ(s.Records().ReadAs<Fields>("/DataVersion.dat", "DataVersion"),
            (Fields{{"major", 1}, {"minor", 0}}));  // the backup
  EXPECT_TRUE(log.Contains(PathText("DataVersion.dat")));
  EXPECT_TRUE(log.Contains("do not convert"));
  EXPECT_TRUE(Has("DataVersion.dat.corrupt"));
}

}  // namespace
}  // namespace wl
