/*
 * Builds JSON tokens as text: a quoted string from any bytes and a plain decimal from a double.
 */
#include "app/JsonText.h"

#include <cmath>
#include <cstdio>

namespace app {

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        // Bytes of UTF-8 text may be negative as plain char; the cast keeps them out of this
        // branch, so they pass through unchanged.
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

std::string JsonNumber(double value) {
  if (!std::isfinite(value)) return "0";
  char text[64];
  std::snprintf(text, sizeof text, "%.6f", value);
  std::string out = text;
  // Trailing zeros say nothing.
  while (out.back() == '0')
    out.pop_back();
  // "2.500000" ends as "2.5"; "3.000000" shrinks to "3." and loses the point here.
  if (out.back() == '.') out.pop_back();
  return out;
}

}  // namespace app
