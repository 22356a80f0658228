#pragma once
// Powers of ten in the 80-bit extended format, for the real reader, in either arithmetic it
// runs over (real_arithmetic.h).
// TenPowersIn<Real>[i] is the extended value nearest to 10^(8 * 2^i): 1e8, 1e16, ... 1e4096,
// written as exact bit patterns (sign and exponent, significand) so that no rounding happens
// at run time and every target holds the same values.
// SmallTenPowersIn<Real> holds the exact 10^0 .. 10^7.
// kTenPowers and kSmallTenPowers are the same tables in the build's Extended.
#include "checklib/extended.h"
#include "library/internal/real_arithmetic.h"

namespace checklib {

template <typename Real>
inline constexpr Real kTenPowersIn[10] = {
    RealArithmetic<Real>::FromBits(0x4019, 0xBEBC200000000000),  // 1e8 (exact)
    RealArithmetic<Real>::FromBits(0x4034, 0x8E1BC9BF04000000),  // 1e16 (exact)
    RealArithmetic<Real>::FromBits(0x4069, 0x9DC5ADA82B70B59E),  // 1e32
    RealArithmetic<Real>::FromBits(0x40D3, 0xC2781F49FFCFA6D5),  // 1e64
    RealArithmetic<Real>::FromBits(0x41A8, 0x93BA47C980E98CE0),  // 1e128
    RealArithmetic<Real>::FromBits(0x4351, 0xAA7EEBFB9DF9DE8E),  // 1e256
    RealArithmetic<Real>::FromBits(0x46A3, 0xE319A0AEA60E91C7),  // 1e512
    RealArithmetic<Real>::FromBits(0x4D48, 0xC976758681750C17),  // 1e1024
    RealArithmetic<Real>::FromBits(0x5A92, 0x9E8B3B5DC53D5DE5),  // 1e2048
    RealArithmetic<Real>::FromBits(0x7525, 0xC46052028A20979B),  // 1e4096
};

template <typename Real>
inline constexpr Real kSmallTenPowersIn[8] = {
    RealArithmetic<Real>::FromInt32(1),       RealArithmetic<Real>::FromInt32(10),
    RealArithmetic<Real>::FromInt32(100),     RealArithmetic<Real>::FromInt32(1000),
    RealArithmetic<Real>::FromInt32(10000),   RealArithmetic<Real>::FromInt32(100000),
    RealArithmetic<Real>::FromInt32(1000000), RealArithmetic<Real>::FromInt32(10000000),
};

inline constexpr const Extended (&kTenPowers)[10] = kTenPowersIn<Extended>;
inline constexpr const Extended (&kSmallTenPowers)[8] = kSmallTenPowersIn<Extended>;

inline constexpr int kLargestTenPowerExponent = 4096;

}  // namespace checklib
