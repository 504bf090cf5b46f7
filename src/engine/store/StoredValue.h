#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace engine {

/// One value of the settings store as SQLite holds it. Values of kinds the game never writes (blobs,
/// integers beyond 32 bits) are kept as they were read, so that a rebuilt file holds them unchanged.
struct StoredValue {
  enum class Kind : std::uint8_t { Null, Integer, Real, Text, Blob };
  Kind kind = Kind::Null;
  std::int64_t integer = 0;
  double real = 0;
  std::string bytes;  // Text and Blob
};

/// Keys in byte order; lookups take a string_view without building a string.
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

}  // namespace engine
