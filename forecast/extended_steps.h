#pragma once
// One step of the forecast model: evaluated in 80-bit extended precision
// (64-bit significand, rounding to nearest) from its operands and rounded to a
// double when its result is stored.
//
// Faults are found by explicit tests, never through the floating-point flags:
//   a zero divisor                  -> DivisionByZero (0 / 0 -> InvalidOperation)
//   a NaN result or operand         -> InvalidOperation
//   a result beyond the double range when stored (also an extended value that
//   is finite but too large for a double) -> Overflow
// An inexact result or an underflow to a denormal or zero is not a fault.
//
//   StoreDouble(1.0L / 3.0L)          -> 0.3333333333333333 (nearest double)
//   StoreDouble(1e309L)               -> Fault::Overflow
//   DivideAndStore(1.0L, 3.0L)        -> 0.3333333333333333
//   DivideAndStore(1.0L, 0.0L)        -> Fault::DivisionByZero
//   DivideAndStore(0.0L, 0.0L)        -> Fault::InvalidOperation
//   StoreDouble(1e-320L)              -> a denormal double, no fault
#include <cstdint>
#include <limits>
#include <variant>

static_assert(std::numeric_limits<long double>::digits == 64,
              "The forecast model computes in 80-bit extended precision: long double must "
              "have a 64-bit significand (x86-64 with GCC or Clang). Build on such a target.");

namespace skorvik {

enum class Fault { DivisionByZero, InvalidOperation, Overflow };

// A value or the fault that stopped its computation.
template <class T>
class Checked {
public:
    Checked(T value) : state_(value) {}          // NOLINT: implicit on purpose
    Checked(Fault fault) : state_(fault) {}      // NOLINT: implicit on purpose
    bool ok() const { return std::holds_alternative<T>(state_); }
    T value() const { return std::get<T>(state_); }
    Fault fault() const { return std::get<Fault>(state_); }

private:
    std::variant<T, Fault> state_;
};

// Rounds an extended result to the double it is stored as.
Checked<double> StoreDouble(long double result);

// The extended quotient stored as a double, with the zero-divisor tests in
// front of it.
Checked<double> DivideAndStore(long double numerator, long double divisor);

// Rounding rule of the model: the nearest 64-bit whole number (tie to even);
// NaN or a result outside the 64-bit range -> InvalidOperation.
Checked<std::int64_t> CheckedRound(long double value);

// The magnitude of a 64-bit whole number; -2^63 gives 2^63.
std::uint64_t Magnitude(std::int64_t value);

}  // namespace skorvik
