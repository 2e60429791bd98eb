/*
 * Turns JSON text or CBOR bytes into a Json tree through the library's event interface, without
 * using its DOM reader. Both public functions call Parse, which feeds the input to a
 * BoundedBuilder; the builder hangs each value under the innermost open container and keeps the
 * first reason to stop. Parse then moves the finished tree out, or returns none with that reason
 * in `error`. One builder serves one document, since its root, stack and pending key are not
 * reset.
 */
#include "platform/core/document_reader.h"

#include <cstdint>
#include <exception>
#include <vector>

namespace wl {

namespace {

using Json = nlohmann::json;

// Decodes one code point per round. The lead byte gives the count of continuation bytes, each of
// which adds six bits: C3 A9 has extra 1, starts with 0x03 and ends as 0xE9. C0 80 decodes to 0,
// below the minimum 0x80 for two bytes, so it is refused. An empty text passes.
bool IsUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    auto c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    // Tests the whole sequence against the end first, so the loop below cannot read past a cut-off
    // character.
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) return false;
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      auto d = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8 either.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return false;
    i += static_cast<size_t>(extra) + 1;
  }
  return true;
}

// Builds the document like the library's own DOM reader, but refuses what would make that
// reader throw or recurse without bound. Stopping is done by returning false, which makes
// the library's reader unwind at once.
class BoundedBuilder {
 public:
  BoundedBuilder(size_t inputSize, bool checkUtf8) : inputSize_(inputSize), checkUtf8_(checkUtf8) {}

  // Every scalar event ends in Put; returning true tells the library's reader to go on.
  bool null() { return Put(nullptr); }
  bool boolean(bool v) { return Put(v); }
  bool number_integer(std::int64_t v) { return Put(v); }
  bool number_unsigned(std::uint64_t v) { return Put(v); }
  bool number_float(double v, const std::string&) { return Put(v); }
  bool string(std::string& v) {
    if (checkUtf8_ && !IsUtf8(v)) return Fail("a text that is not UTF-8");
    return Put(std::move(v));
  }
  bool binary(Json::binary_t& v) { return Put(Json::binary(std::move(v))); }
  bool key(std::string& k) {
    if (checkUtf8_ && !IsUtf8(k)) return Fail("a key that is not UTF-8");
    // One pending key is enough for nested objects: the value that follows uses it up before
    // another key can arrive.
    key_ = std::move(k);
    return true;
  }
  // A map entry takes at least two bytes, an array element one.
  bool start_object(size_t n) { return Open(Json::object(), n, 2); }
  bool start_array(size_t n) { return Open(Json::array(), n, 1); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool parse_error(size_t position, const std::string&, const nlohmann::detail::exception& e) {
    // The library's text starts with its own "[json.exception.parse_error.N] " tag.
    std::string what = e.what();
    // Drops the tag so that players of the message see only the text after "] "; the position is
    // added below unless the text already speaks of a byte.
    if (auto close = what.find("] "); what.rfind("[json.", 0) == 0 && close != std::string::npos)
      what.erase(0, close + 2);
    error_ = what;
    if (what.find("byte") == std::string::npos) error_ += " (at byte " + std::to_string(position) + ")";
    return false;
  }

  Json& root() { return root_; }
  const std::string& error() const { return error_; }

 private:
  bool Fail(std::string why) {
    error_ = std::move(why);
    return false;
  }
  // Stores a value at the root, at the end of the open array or under the pending key, and returns
  // where it now lives. A repeated key replaces the earlier value.
  Json* Insert(Json&& value) {
    if (stack_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    Json& top = *stack_.back();
    if (top.is_array()) {
      top.push_back(std::move(value));
      return &top.back();
    }
    Json& slot = top[key_];
    slot = std::move(value);
    return &slot;
  }
  bool Put(Json value) { return Insert(std::move(value)) != nullptr; }
  bool Open(Json&& empty, size_t claimed, size_t bytesPerElement) {
    if (stack_.size() >= static_cast<size_t>(kMaxDocumentDepth))
      return Fail("nested deeper than " + std::to_string(kMaxDocumentDepth) + " levels");
    // A size of -1 means the length is not known in advance, as with JSON text. Dividing the input
    // size avoids the overflow that multiplying a huge claim could cause: in 10 bytes an object
    // may claim 5 entries, not 6.
    if (claimed != static_cast<size_t>(-1) && claimed > inputSize_ / bytesPerElement)
      return Fail("a container claims " + std::to_string(claimed) + " elements in a document of " +
                  std::to_string(inputSize_) + " bytes");
    // The stored pointer stays valid because a parent receives no further element until this child
    // is closed and popped.
    stack_.push_back(Insert(std::move(empty)));
    return true;
  }
  bool Close() {
    stack_.pop_back();
    return true;
  }

  size_t inputSize_;
  bool checkUtf8_;
  Json root_;
  std::vector<Json*> stack_;
  std::string key_;
  std::string error_;
};

std::optional<Json> Parse(std::string_view input, nlohmann::json::input_format_t format,
                          std::string& error) {
  // Only CBOR needs the UTF-8 check here; the library's JSON lexer already refuses malformed text.
  BoundedBuilder builder(input.size(), format == nlohmann::json::input_format_t::cbor);
  bool ok = false;
  try {
    // The last argument asks for strict reading, so bytes left after the document are an error.
    ok = Json::sax_parse(input.begin(), input.end(), &builder, format, true);
  } catch (const std::exception& e) {
    // Nothing is expected here (out of memory at most); it is still only a bad document.
    error = std::string("cannot be read: ") + e.what();
    return std::nullopt;
  }
  if (!ok) {
    error = builder.error().empty() ? std::string("cannot be read") : builder.error();
    return std::nullopt;
  }
  error.clear();
  return std::move(builder.root());
}

}  // namespace

std::optional<Json> ParseJsonText(std::string_view text, std::string& error) {
  return Parse(text, nlohmann::json::input_format_t::json, error);
}

std::optional<Json> ParseCbor(std::string_view bytes, std::string& error) {
  return Parse(bytes, nlohmann::json::input_format_t::cbor, error);
}

}  // namespace wl
