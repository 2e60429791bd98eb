// Hostile documents end in a clear refusal, never in a throw or a stack overflow.

#include <gtest/gtest.h>

#include "platform/core/document_reader.h"

namespace wl {
namespace {

using Json = nlohmann::json;

// ParseCbor takes its input as a std::string, so the encoded bytes are copied into one; building
// it from iterators keeps any zero byte.
std::string Cbor(const Json& j) {
  std::vector<std::uint8_t> b = Json::to_cbor(j);
  return std::string(b.begin(), b.end());
}
// Nested('[', ']', 2) gives "[[]]": depth counts the containers, and the innermost one is empty.
std::string Nested(char open, char close, int depth) {
  return std::string(static_cast<size_t>(depth), open) + std::string(static_cast<size_t>(depth), close);
}

TEST(DocumentReader, ReadsWhatTheGameWrites) {
  const Json doc = {{"gem", 12}, {"xp", 0.5}, {"name", "Éa 日本"}, {"list", {1, {2, {3}}}}};
  std::string error;
  EXPECT_EQ(ParseJsonText(doc.dump(), error), doc);
  // The same error string goes through both parsers, so the empty check below covers both
  // successful reads.
  EXPECT_EQ(ParseCbor(Cbor(doc), error), doc);
  EXPECT_EQ(error, "");
}

TEST(DocumentReader, RefusesHostileInput) {
  struct Case {
    const char* label;
    bool cbor;
    std::string bytes;
    const char* reason;
  };
  // The binary cases pass an explicit length because a C string would end at its first zero byte.
  // The head 9b is a CBOR array with an eight-byte count, and 40 followed by seven zero bytes is
  // 2^62, so nine bytes claim far more than they hold.
  const Case cases[] = {
      {"array claiming 2^62 elements", true, std::string("\x9b\x40\0\0\0\0\0\0\0", 9), "claims"},
      {"map claiming 2^62 entries", true, std::string("\xbb\x40\0\0\0\0\0\0\0", 9), "claims"},
      {"text claiming 2^62 bytes", true, std::string("\x7b\x40\0\0\0\0\0\0\0", 9), "unexpected end"},
      {"200,000 nested arrays", true, std::string(200000, '\x81') + std::string(1, '\0'), "nested deeper"},
      {"200,000 nested indefinite arrays", true, std::string(200000, '\x9f'), "nested deeper"},
      {"text that is not UTF-8", true, std::string("\x62\xc3\x28", 3), "not UTF-8"},
      {"key that is not UTF-8", true, std::string("\xa1\x61\xff\x01", 4), "not UTF-8"},
      {"bytes after the item", true, Cbor(1) + "x", "expected end of input"},
      {"empty", true, "", "unexpected end"},
      {"200,000 nested JSON arrays", false, Nested('[', ']', 200000), "nested deeper"},
      {"deep JSON objects", false, [] {
         std::string s;
         for (int i = 0; i < 5000; ++i) s += "{\"a\":";
         return s + "1" + std::string(5000, '}');
       }(), "nested deeper"},
      {"cut-off JSON", false, "{\"gem\": 1", "unexpected end"},
      {"number beyond double", false, "[1e999]", "number overflow"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::string error;
    std::optional<Json> doc = c.cbor ? ParseCbor(c.bytes, error) : ParseJsonText(c.bytes, error);
    // This asks whether the optional holds a document, not what the JSON value is.
    EXPECT_FALSE(doc);
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST(DocumentReader, NestingUpToTheLimitReads) {
  std::string error;
  EXPECT_TRUE(ParseJsonText(Nested('[', ']', kMaxDocumentDepth), error)) << error;
  EXPECT_FALSE(ParseJsonText(Nested('[', ']', kMaxDocumentDepth + 1), error));
  // In CBOR, 81 opens an array of one item and 80 is an empty array. Limit - 1 openings around one
  // empty array make exactly kMaxDocumentDepth levels; the extra 81 below goes one past.
  std::string cbor(static_cast<size_t>(kMaxDocumentDepth) - 1, '\x81');
  EXPECT_TRUE(ParseCbor(cbor + '\x80', error)) << error;
  EXPECT_FALSE(ParseCbor('\x81' + cbor + '\x80', error));
}

}  // namespace
}  // namespace wl
