#include "checklib/soft_extended.h"

#ifndef __SIZEOF_INT128__
#error "SoftExtended needs unsigned __int128 (gcc or clang on a 64-bit target)"
#endif

namespace checklib {
namespace {

__extension__ typedef unsigned __int128 Wide;

constexpr int kExponentBias = 16383;
constexpr unsigned kMaxBiasedExponent = 0x7FFF;
constexpr std::uint64_t kIntegerBit = 0x8000000000000000u;
constexpr std::uint64_t kQuietBit = 0x4000000000000000u;
// A normal significand's last bit is worth 2^(biased exponent - kUnitOffset); a denormal's
// is worth 2^(1 - kUnitOffset), the same as at biased exponent 1.
constexpr int kUnitOffset = kExponentBias + 63;
// Extra bits below the significand in sums and quotients: enough for the rounding bit and a
// sticky bit wherever the result lands, with the top of a sum still below bit 127.
constexpr int kGuardBits = 62;

enum class Kind { Zero, Finite, Infinity, NaN, Invalid };

// value = significand × 2^exponent; a finite significand has its top bit set.
struct Unpacked {
  Kind kind;
  bool negative;
  int exponent;
  std::uint64_t significand;
};

Unpacked Unpack(SoftExtended x) {
  const bool negative = (x.SignExponent() & 0x8000u) != 0;
  const unsigned biased = x.SignExponent() & kMaxBiasedExponent;
  const std::uint64_t significand = x.Significand();
  const bool integerBit = (significand & kIntegerBit) != 0;
  if (biased == kMaxBiasedExponent) {
    if (!integerBit) return {Kind::Invalid, negative, 0, significand};
    return {(significand << 1) == 0 ? Kind::Infinity : Kind::NaN, negative, 0, significand};
  }
  if (biased == 0) {
    if (significand == 0) return {Kind::Zero, negative, 0, 0};
    // Denormals and pseudo-denormals alike: the digits as written, at the unit of exponent 1.
    const int shift = __builtin_clzll(significand);
    return {Kind::Finite, negative, 1 - kUnitOffset - shift, significand << shift};
  }
  if (!integerBit) return {Kind::Invalid, negative, 0, significand};
  return {Kind::Finite, negative, static_cast<int>(biased) - kUnitOffset, significand};
}

SoftExtended Pack(bool negative, unsigned biased, std::uint64_t significand) {
  return SoftExtended::FromBits(static_cast<std::uint16_t>((negative ? 0x8000u : 0u) | biased), significand);
}

SoftExtended Zero(bool negative) { return Pack(negative, 0, 0); }
SoftExtended Infinity(bool negative) { return Pack(negative, kMaxBiasedExponent, kIntegerBit); }
SoftExtended DefaultNaN() { return Pack(true, kMaxBiasedExponent, kIntegerBit | kQuietBit); }

int LeadingZeros(Wide m) {
  const auto high = static_cast<std::uint64_t>(m >> 64);
  return high != 0 ? __builtin_clzll(high) : 64 + __builtin_clzll(static_cast<std::uint64_t>(m));
}

// The nearest extended value to m × 2^exponent (ties to even), m not 0. Bits of m below the
// rounding bit may stand for a sticky remainder: they never decide a tie.
SoftExtended RoundAndPack(bool negative, int exponent, Wide m) {
  const int topBit = 127 - LeadingZeros(m);
  int biased = exponent + topBit + kExponentBias;
  const bool denormal = biased < 1;
  const int drop = (denormal ? 1 : biased) - kUnitOffset - exponent;
  Wide kept;
  if (drop <= 0) {
    kept = m << -drop;
  } else if (drop > 128) {
    kept = 0;  // below half of the smallest denormal
  } else {
    const Wide half = Wide{1} << (drop - 1);
    const Wide rest = drop == 128 ? m : m & ((half << 1) - 1);
    kept = drop == 128 ? 0 : m >> drop;
    if (rest > half || (rest == half && (kept & 1) != 0)) ++kept;
  }
  if (denormal) {
    // Rounding up to 2^63 reaches the smallest normal, which is biased exponent 1.
    return Pack(negative, (kept >> 63) != 0 ? 1u : 0u, static_cast<std::uint64_t>(kept));
  }
  if ((kept >> 64) != 0) {
    kept >>= 1;
    ++biased;
  }
  if (biased >= static_cast<int>(kMaxBiasedExponent)) return Infinity(negative);
  return Pack(negative, static_cast<unsigned>(biased), static_cast<std::uint64_t>(kept));
}

bool IsNaNOrInvalid(const Unpacked& u) { return u.kind == Kind::NaN || u.kind == Kind::Invalid; }

// The result of an operation with a NaN or an invalid operand among a and b.
SoftExtended PropagateNaN(const Unpacked& a, const Unpacked& b) {
  if (a.kind == Kind::Invalid || b.kind == Kind::Invalid) return DefaultNaN();
  const Unpacked* chosen = &a;
  if (a.kind != Kind::NaN) {
    chosen = &b;
  } else if (b.kind == Kind::NaN) {
    if (b.significand > a.significand || (b.significand == a.significand && !b.negative)) chosen = &b;
  }
  return Pack(chosen->negative, kMaxBiasedExponent, chosen->significand | kQuietBit);
}

// a + b, with b's sign flipped first when subtracting.
SoftExtended Add(SoftExtended x, SoftExtended y, bool subtract) {
  Unpacked a = Unpack(x);
  Unpacked b = Unpack(y);
  if (IsNaNOrInvalid(a) || IsNaNOrInvalid(b)) return PropagateNaN(a, b);
  b.negative = b.negative != subtract;
  if (a.kind == Kind::Infinity || b.kind == Kind::Infinity) {
    if (a.kind == b.kind && a.negative != b.negative) return DefaultNaN();
    return Infinity(a.kind == Kind::Infinity ? a.negative : b.negative);
  }
  if (a.kind == Kind::Zero && b.kind == Kind::Zero) return Zero(a.negative && b.negative);
  if (b.kind == Kind::Zero) return RoundAndPack(a.negative, a.exponent, a.significand);
  if (a.kind == Kind::Zero) return RoundAndPack(b.negative, b.exponent, b.significand);
  if (a.exponent < b.exponent || (a.exponent == b.exponent && a.significand < b.significand)) {
    const Unpacked larger = b;
    b = a;
    a = larger;
  }
  const int distance = a.exponent - b.exponent;
  const Wide larger = Wide{a.significand} << kGuardBits;
  Wide smaller = Wide{b.significand} << kGuardBits;
  if (distance >= 128) {
    smaller = 1;
  } else if (distance > 0) {
    const bool lost = (smaller & ((Wide{1} << distance) - 1)) != 0;
    smaller >>= distance;
    // The larger term's low bits are zero, so a jammed last bit rounds as the lost bits would.
    if (lost) smaller |= 1;
  }
  const bool sameSign = a.negative == b.negative;
  const Wide sum = sameSign ? larger + smaller : larger - smaller;
  if (sum == 0) return Zero(false);
  return RoundAndPack(a.negative, a.exponent - kGuardBits, sum);
}

// -1, 0 or 1 for a < b, a == b, a > b; 2 when unordered.
int Compare(SoftExtended x, SoftExtended y) {
  const Unpacked a = Unpack(x);
  const Unpacked b = Unpack(y);
  if (IsNaNOrInvalid(a) || IsNaNOrInvalid(b)) return 2;
  if (a.kind == Kind::Zero && b.kind == Kind::Zero) return 0;
  // Magnitudes ordered by kind (zero, finite, infinity), then exponent, then significand.
  auto magnitudeOrder = [](const Unpacked& p, const Unpacked& q) {
    if (p.kind != q.kind) return p.kind < q.kind ? -1 : 1;
    if (p.kind != Kind::Finite) return 0;
    if (p.exponent != q.exponent) return p.exponent < q.exponent ? -1 : 1;
    if (p.significand != q.significand) return p.significand < q.significand ? -1 : 1;
    return 0;
  };
  const bool aNegative = a.negative && a.kind != Kind::Zero;
  const bool bNegative = b.negative && b.kind != Kind::Zero;
  if (aNegative != bNegative) return aNegative ? -1 : 1;
  const int order = magnitudeOrder(a, b);
  return aNegative ? -order : order;
}

}  // namespace

SoftExtended operator+(SoftExtended a, SoftExtended b) { return Add(a, b, false); }
SoftExtended operator-(SoftExtended a, SoftExtended b) { return Add(a, b, true); }

SoftExtended operator*(SoftExtended x, SoftExtended y) {
  const Unpacked a = Unpack(x);
  const Unpacked b = Unpack(y);
  if (IsNaNOrInvalid(a) || IsNaNOrInvalid(b)) return PropagateNaN(a, b);
  const bool negative = a.negative != b.negative;
  if (a.kind == Kind::Infinity || b.kind == Kind::Infinity) {
    if (a.kind == Kind::Zero || b.kind == Kind::Zero) return DefaultNaN();
    return Infinity(negative);
  }
  if (a.kind == Kind::Zero || b.kind == Kind::Zero) return Zero(negative);
  return RoundAndPack(negative, a.exponent + b.exponent, Wide{a.significand} * b.significand);
}

SoftExtended operator/(SoftExtended x, SoftExtended y) {
  const Unpacked a = Unpack(x);
  const Unpacked b = Unpack(y);
  if (IsNaNOrInvalid(a) || IsNaNOrInvalid(b)) return PropagateNaN(a, b);
  const bool negative = a.negative != b.negative;
  if (a.kind == b.kind && (a.kind == Kind::Infinity || a.kind == Kind::Zero)) return DefaultNaN();
  if (a.kind == Kind::Infinity || b.kind == Kind::Zero) return Infinity(negative);
  if (a.kind == Kind::Zero || b.kind == Kind::Infinity) return Zero(negative);
  // 64 + kGuardBits quotient bits in two long divisions; a remainder left is a sticky bit.
  const Wide high = (Wide{a.significand} << 64) / b.significand;
  const Wide remainder = (Wide{a.significand} << 64) % b.significand;
  const Wide low = (remainder << kGuardBits) / b.significand;
  const bool inexact = (remainder << kGuardBits) % b.significand != 0;
  const Wide quotient = (high << kGuardBits) | low | (inexact ? 1 : 0);
  return RoundAndPack(negative, a.exponent - b.exponent - 64 - kGuardBits, quotient);
}

bool operator==(SoftExtended a, SoftExtended b) { return Compare(a, b) == 0; }
bool operator<(SoftExtended a, SoftExtended b) { return Compare(a, b) == -1; }
bool operator<=(SoftExtended a, SoftExtended b) {
  const int order = Compare(a, b);
  return order == -1 || order == 0;
}

}  // namespace checklib
