#pragma once
#include <string>
#include <string_view>

namespace app {

/// A JSON string literal with quotes and escapes.
std::string JsonString(std::string_view text);
/// A JSON number with up to six decimals (non-finite values become 0).
std::string JsonNumber(double value);

}  // namespace app
