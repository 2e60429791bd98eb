#pragma once
// UTF-8 helpers for the text code. Bad bytes never stop decoding: each becomes U+FFFD.

#include <cstddef>
#include <string>
#include <string_view>

namespace wl {

/// Decodes the code point starting at `pos` and moves `pos` past it (at least one byte).
/// A malformed or truncated sequence yields U+FFFD. `pos` must be below `text.size()`.
char32_t DecodeUtf8(std::string_view text, size_t& pos);

/// Appends the UTF-8 form of `cp` (U+FFFD for surrogates and values above U+10FFFF).
void AppendUtf8(std::string& out, char32_t cp);

/// Splits `text` into code points.
std::u32string Utf8ToCodepoints(std::string_view text);

}  // namespace wl
