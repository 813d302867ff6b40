#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// Numbers in packed files are written seven bits a byte, low bits first, the top bit set on every byte but the last.
inline void PutVarint(std::string& bytes, uint64_t number) {
  while (number >= 0x80) {
    bytes += static_cast<char>(0x80 | (number & 0x7f));
    number >>= 7;
  }
  bytes += static_cast<char>(number);
}

/// Reads what `PutVarint` wrote at `at` and steps past it. Bytes that end inside a number, or a number longer than 64
/// bits, set `broken` and give 0.
inline uint64_t TakeVarint(std::string_view bytes, size_t& at, bool& broken) {
  uint64_t number = 0;
  for (int shift = 0; shift < 64 && at < bytes.size(); shift += 7) {
    const auto byte = static_cast<unsigned char>(bytes[at++]);
    number |= static_cast<uint64_t>(byte & 0x7f) << shift;
    if (!(byte & 0x80)) return number;
  }
  broken = true;
  return 0;
}

}  // namespace engine
