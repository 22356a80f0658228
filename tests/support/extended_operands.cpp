#include "tests/support/extended_operands.h"

namespace testing_support {
namespace {

using checklib::SoftExtended;

constexpr int kBias = 16383;
constexpr int kTopExponent = 0x7FFE;
constexpr std::uint64_t kIntegerBit = 0x8000000000000000u;

SoftExtended Make(bool negative, int biased, std::uint64_t significand) {
  return SoftExtended::FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased), significand);
}

int BiasedExponent(SoftExtended x) { return x.SignExponent() & 0x7FFF; }

int Clamp(int biased) { return biased < 1 ? 1 : biased > kTopExponent ? kTopExponent : biased; }

}  // namespace

std::uint64_t ExtendedOperands::Next() {
  // splitmix64
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
  return z ^ (z >> 31);
}

// A normal significand: random, sparse (few bits: exact sums and products, ties), all ones
// (carries through every bit), or random with a clear tail.
std::uint64_t ExtendedOperands::Significand() {
  switch (Below(8)) {
    case 0:
    case 1: {
      std::uint64_t bits = kIntegerBit;
      for (std::uint64_t n = Below(4); n != 0; --n) bits |= std::uint64_t{1} << Below(64);
      return bits;
    }
    case 2:
      return ~std::uint64_t{0} << Below(8);
    case 3: {
      const std::uint64_t shift = Below(64);
      return ((Next() >> shift) << shift) | kIntegerBit;
    }
    default:
      return Next() | kIntegerBit;
  }
}

SoftExtended ExtendedOperands::Special() {
  const std::uint64_t payload = Next() >> 2;
  const SoftExtended specials[] = {
      Make(false, 0, 0),                                  // zero
      Make(false, 0x7FFF, kIntegerBit),                   // infinity
      Make(true, 0x7FFF, 0xC000000000000000u),            // the default NaN
      Make(false, 0x7FFF, 0xC000000000000000u | payload),  // a quiet NaN
      Make(false, 0x7FFF, kIntegerBit | payload | 1),      // a signalling NaN
      Make(false, 0, 1),                                  // smallest denormal
      Make(false, 0, ~kIntegerBit),                       // largest denormal
      Make(false, 1, kIntegerBit),                        // smallest normal
      Make(false, kTopExponent, ~std::uint64_t{0}),       // largest finite
      Make(false, kBias, kIntegerBit),                    // 1
      Make(false, 0, kIntegerBit | payload),              // pseudo-denormal
      Make(false, static_cast<int>(1 + Below(kTopExponent)), payload),  // unnormal
      Make(false, 0x7FFF, 0),                             // pseudo-infinity
      Make(false, 0x7FFF, payload | 1),                   // pseudo-NaN
  };
  const SoftExtended chosen = specials[Below(sizeof specials / sizeof specials[0])];
  return Below(2) != 0 ? -chosen : chosen;
}

// Every draw is a statement of its own: the order in which function arguments are
// evaluated differs between compilers, and the sequence must not.
SoftExtended ExtendedOperands::NextOperand() {
  const bool negative = Below(2) != 0;
  int exponent;
  switch (Below(20)) {
    case 0:
    case 1: {
      const auto signExponent = static_cast<std::uint16_t>(Next());
      return SoftExtended::FromBits(signExponent, Next());
    }
    case 2:
    case 3:
      return Special();
    case 4:
    case 5:
    case 6:  // denormals, from one bit to sixty-three
      return Make(negative, 0, (Next() >> 1) >> Below(63));
    case 7:
    case 8:
      exponent = static_cast<int>(1 + Below(70));
      break;
    case 9:
    case 10:
      exponent = static_cast<int>(kTopExponent - Below(70));
      break;
    case 11:
    case 12:
      exponent = static_cast<int>(1 + Below(kTopExponent));
      break;
    default:
      exponent = static_cast<int>(kBias - 40 + Below(81));
      break;
  }
  return Make(negative, exponent, Significand());
}

SoftExtended ExtendedOperands::Partner(SoftExtended a, PairShape shape) {
  const bool negative = Below(2) != 0;
  const int ea = BiasedExponent(a) == 0 ? 1 : BiasedExponent(a);
  switch (shape) {
    case PairShape::Sum:
      if (Below(2) != 0) {
        // Nearly the same magnitude: sums of opposite signs cancel most of the digits.
        const int exponent = Clamp(ea - 1 + static_cast<int>(Below(3)));
        const std::uint64_t delta = Next() >> Below(64);
        return Make(negative, exponent, (a.Significand() + (Below(2) != 0 ? delta : 0 - delta)) | kIntegerBit);
      }
      {
        // Smaller by up to 130 binary places: the dropped digits are often exactly half.
        const int exponent = Clamp(ea - static_cast<int>(Below(131)));
        return Make(negative, exponent, Significand());
      }
    case PairShape::Product:
    case PairShape::Quotient: {
      // The result's exponent near the denormal range, below it, or near overflow.
      const int target = Below(3) != 0 ? -kBias - 66 + static_cast<int>(Below(72))
                                       : kBias - 3 + static_cast<int>(Below(6));
      const int unbiasedA = ea - kBias;
      const int eb = shape == PairShape::Product ? target - unbiasedA + kBias : unbiasedA - target + kBias;
      if (eb < 1) return Make(negative, 0, (Significand() >> 1) >> Below(63));
      return Make(negative, Clamp(eb), Significand());
    }
    case PairShape::Comparison:
      switch (Below(4)) {
        case 0:
          return a;
        case 1:
          return -a;
        case 2:
          return SoftExtended::FromBits(a.SignExponent(), a.Significand() + 1);
        default:
          return SoftExtended::FromBits(a.SignExponent(), a.Significand() - 1);
      }
  }
  return a;
}

OperandPair ExtendedOperands::NextPair(PairShape shape) {
  const SoftExtended a = NextOperand();
  const SoftExtended b = Below(5) < 2 ? NextOperand() : Partner(a, shape);
  return Below(2) != 0 ? OperandPair{a, b} : OperandPair{b, a};
}

}  // namespace testing_support
