#pragma once
// One step of the forecast model: evaluated with a 64-bit significand
// (extended.h) from its operands and rounded to a double when its result is
// stored.
//
// Faults are found by explicit tests, never through the floating-point flags:
//   a zero divisor                  -> DivisionByZero (0 / 0 -> InvalidOperation)
//   a result beyond the double range when stored (also an extended value that
//   is finite but too large for a double) -> Overflow
//   a rounding to a whole number outside the 64-bit range -> InvalidOperation
// An inexact result or an underflow to a denormal or zero is not a fault.
//
//   DivideAndStore(1, 3)              -> 0.3333333333333333 (nearest double)
//   DivideAndStore(1, 0)              -> Fault::DivisionByZero
//   DivideAndStore(0, 0)              -> Fault::InvalidOperation
//   StoreDouble(Multiply(1e308, 10))  -> Fault::Overflow
//   DivideAndStore(1e-300, 1e10)      -> a denormal double, no fault
#include <cstdint>

#include "forecast/checked.h"
#include "forecast/extended.h"

namespace skorvik {

// The extended quotient stored as a double.
Checked<double> DivideAndStore(Extended numerator, Extended divisor);

// Rounding rule of the model: the nearest 64-bit whole number (tie to even);
// a result outside the 64-bit range -> InvalidOperation.
Checked<std::int64_t> CheckedRound(Extended value);

// The magnitude of a 64-bit whole number; -2^63 gives 2^63.
std::uint64_t Magnitude(std::int64_t value);

}  // namespace skorvik
