#pragma once
// The four axis options held in the bit set of key ParamEixos (higher bits are ignored).

namespace tessaro {

struct AxisFlags {
  bool fixedXStep = false;       // bit 0: X ticks every CadaXKm
  bool fixedYStep = false;       // bit 1: Y ticks every CadaYm
  bool verticalLines = false;    // bit 2: vertical grid lines
  bool horizontalLines = false;  // bit 3: horizontal grid lines

  static constexpr AxisFlags FromBits(int bits) {
    return {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0};
  }
  constexpr int Bits() const {
    return (fixedXStep ? 1 : 0) | (fixedYStep ? 2 : 0) | (verticalLines ? 4 : 0) |
           (horizontalLines ? 8 : 0);
  }

  friend constexpr bool operator==(const AxisFlags&, const AxisFlags&) = default;
};

}  // namespace tessaro
