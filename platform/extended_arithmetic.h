#pragma once
// The arithmetic unit's start-up state for the checker's 80-bit reals.

namespace platform {

// On x86 sets the x87 unit to extended precision, rounding to nearest and all exceptions
// masked, so no floating-point operation can trap and long double computes the 80-bit
// results; elsewhere the reals are computed in software and this does nothing.
// Idempotent; called once at start-up.
void PrepareExtendedArithmetic();

}  // namespace platform
