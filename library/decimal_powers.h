#pragma once
// Powers of ten in the 80-bit extended format, for the real reader.
// kTenPowers[i] is the extended value nearest to 10^(8 * 2^i): 1e8, 1e16, ... 1e4096,
// written as exact hexadecimal literals so that no rounding happens at run time.
// kSmallTenPowers holds the exact 10^0 .. 10^7.

namespace checklib {

inline constexpr long double kTenPowers[10] = {
    0xb.ebc2p+23L,                // 1e8 (exact)
    0x8.e1bc9bf04p+50L,           // 1e16 (exact)
    0x9.dc5ada82b70b59ep+103L,    // 1e32
    0xc.2781f49ffcfa6d5p+209L,    // 1e64
    0x9.3ba47c980e98cep+422L,     // 1e128
    0xa.a7eebfb9df9de8ep+847L,    // 1e256
    0xe.319a0aea60e91c7p+1697L,   // 1e512
    0xc.976758681750c17p+3398L,   // 1e1024
    0x9.e8b3b5dc53d5de5p+6800L,   // 1e2048
    0xc.46052028a20979bp+13603L,  // 1e4096
};

inline constexpr long double kSmallTenPowers[8] = {1.0L, 1e1L, 1e2L, 1e3L, 1e4L, 1e5L, 1e6L, 1e7L};

inline constexpr int kLargestTenPowerExponent = 4096;

}  // namespace checklib
