#pragma once
// Operand pairs for holding the software extended type against the x87, weighted toward the
// cases where rounding is hard: denormals, the ends of the exponent range, exact halfway
// sums and products, cancellation, signed zeros, infinities, NaNs and the encodings no
// operation produces. Deterministic for a seed and the same on every target (integer
// arithmetic only), so a digest of results made on x86 holds on any other target.
#include <cstdint>

#include "checklib/soft_extended.h"

namespace testing_support {

// Which operation the pair is shaped for: the partner of an operand is chosen so that the
// result lands where that operation is hard (halfway sums, products at the range's ends).
enum class PairShape { Sum, Product, Quotient, Comparison };

struct OperandPair {
  checklib::SoftExtended a;
  checklib::SoftExtended b;
};

class ExtendedOperands {
 public:
  explicit ExtendedOperands(std::uint64_t seed) : state_(seed) {}

  OperandPair NextPair(PairShape shape);
  checklib::SoftExtended NextOperand();

 private:
  std::uint64_t Next();
  std::uint64_t Below(std::uint64_t bound) { return Next() % bound; }
  std::uint64_t Significand();
  checklib::SoftExtended Special();
  checklib::SoftExtended Partner(checklib::SoftExtended a, PairShape shape);

  std::uint64_t state_;
};

}  // namespace testing_support
