#pragma once
// Numbers from documents we did not write ourselves (content, player files, web answers)
// converted to the type a field holds. nlohmann's own get<int>() is a plain cast: 1e300,
// NaN or 3e9 into an int is undefined behaviour, so every such conversion goes through
// here and an out-of-range number is refused like a value of the wrong type.

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

namespace wl {

/// `j` as V when it is a number V can hold: for a whole-number V an integer, or a float
/// with a whole value, within V's range; for a floating-point V any finite number within
/// V's range. Otherwise none (not a number, NaN, infinite, out of range, or a fraction for
/// a whole-number V).
template <class V>
std::optional<V> JsonNumberAs(const nlohmann::json& j) {
  static_assert(std::is_arithmetic_v<V> && !std::is_same_v<V, bool>);
  if constexpr (std::is_integral_v<V>) {
    if (j.is_number_unsigned()) {
      const std::uint64_t u = j.get<std::uint64_t>();
      if (!std::in_range<V>(u)) return std::nullopt;
      return static_cast<V>(u);
    }
    std::int64_t i = 0;
    if (j.is_number_integer()) {
      i = j.get<std::int64_t>();
    } else if (j.is_number_float()) {
      const double d = j.get<double>();
      // The bounds are exact powers of two, so the comparison itself is exact.
      if (!(d >= -0x1p63 && d < 0x1p63) || d != std::trunc(d)) return std::nullopt;
      i = static_cast<std::int64_t>(d);
    } else {
      return std::nullopt;
    }
    if (!std::in_range<V>(i)) return std::nullopt;
    return static_cast<V>(i);
  } else {
    if (!j.is_number()) return std::nullopt;
    double d = j.get<double>();
    if (!std::isfinite(d) || d < -static_cast<double>(std::numeric_limits<V>::max()) ||
        d > static_cast<double>(std::numeric_limits<V>::max()))
      return std::nullopt;
    return static_cast<V>(d);
  }
}

/// JsonNumberAs for from_json functions: throws nlohmann's other_error (which every caller
/// of a conversion already handles) instead of returning none.
template <class V>
V JsonNumberOrThrow(const nlohmann::json& j) {
  if (std::optional<V> v = JsonNumberAs<V>(j)) return *v;
  throw nlohmann::json::other_error::create(
      502, j.is_number() ? "number out of range: " + j.dump()
                         : std::string("expected a number, got ") + j.type_name(),
      &j);
}

}  // namespace wl
