#include "game/wallet/NumberFormat.h"

namespace gx {

std::string DisplayCoinFormat(int64_t value) {
  const bool negative = value < 0;
  // Through unsigned so that the smallest value has a magnitude too.
  uint64_t magnitude = negative ? uint64_t(0) - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string digits = std::to_string(magnitude);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return negative ? "-" + out : out;
}

}  // namespace gx
