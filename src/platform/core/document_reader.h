#pragma once
// Reading JSON text and CBOR bytes that come from outside the program: content files, the
// player's files (which a disk fault may have damaged) and web answers. Every document the
// game reads goes through here instead of nlohmann::json::parse / from_cbor, because a few
// hostile bytes would otherwise end the program: a CBOR header claiming 2^62 elements makes
// the library throw where nobody catches, and 200,000 nested arrays overflow the stack of
// its recursive reader (and of every recursive walk over the result).
//
// Both readers never throw. They refuse nesting deeper than kMaxDocumentDepth, a container
// claiming more elements than the bytes left could hold, and (CBOR) a text that is not
// UTF-8, which the library would otherwise keep and throw on when it is written back.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace wl {

/// Deepest nesting of arrays and objects accepted. Our deepest content file nests about 20.
inline constexpr int kMaxDocumentDepth = 100;

/// Parses one JSON document (UTF-8, no comments, nothing but whitespace after it). Returns
/// it, or none with what is wrong in `error` (with the byte position where known).
std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string& error);
/// Parses one CBOR item filling all of `bytes`, the same way.
std::optional<nlohmann::json> ParseCbor(std::string_view bytes, std::string& error);

}  // namespace wl
