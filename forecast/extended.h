#pragma once
// Extended precision in software: numbers with a 64-bit significand, and the
// four operations each rounded once to 64 bits (to nearest, a tie to the even
// neighbour), as the x87 unit computes with precision control at 64 bits. The
// same integer code runs on every platform, so the forecasts give the same
// texts wherever they are built.
//
// A value is (-1)^negative x significand x 2^(exponent - 63), the significand
// normalised (bit 63 set), or zero with its sign. Only finite values exist:
// every operand in the model is a stored double, a whole number or a constant,
// and a step chains at most three operations, so exponents stay within a few
// thousand, far inside the extended format's range, and that format can
// neither overflow nor underflow here; the exponent is a 32-bit number that is
// not held to that range, for the same reason. What can go wrong is a division by zero (here), a
// result too large for a double when stored (StoreDouble) and a rounding to a whole number out of
// range (rounding.h).
//
//   Add(1.0, 0x1p-64)                      -> 1: the tie goes to the even
//                                             significand 0x8000000000000000
//   Add(1.0, 0x1p-63)                      -> 1 + 2^-63, exact
//   Subtract(kExtendedPoint2, 0.2)         -> -819 x 2^-66: the constant lies
//                                             below the double nearest to 0.2
//   Multiply(Divide(0.675, 3).value(), 100) -> 22.5 + 854 x 2^-59, where double
//                                             arithmetic gives exactly 22.5
//   Divide(1.0, 0.0)                       -> Fault::DivisionByZero
//   Divide(0.0, -0.0)                      -> Fault::InvalidOperation
//   StoreDouble(Add(1.0, 0x1p-53))         -> 1 (a tie, to even)
//   StoreDouble(Multiply(DBL_MAX, 2.0))    -> Fault::Overflow
//   StoreDouble(Divide(0x1p-1070, 3.0).value()) -> the nearest denormal, rounded
//                                             once from the 64-bit quotient
#include <cassert>
#include <cstdint>

#include "forecast/checked.h"

namespace skorvik {

class Extended {
public:
    constexpr Extended() = default;  // +0
    // Exact; the double must be finite.
    Extended(double value) noexcept;  // NOLINT: implicit on purpose
    // Exact: every 64-bit whole number has a 64-bit significand.
    Extended(std::int64_t value) noexcept;  // NOLINT: implicit on purpose
    Extended(std::int32_t value) noexcept : Extended(static_cast<std::int64_t>(value)) {}  // NOLINT

    // significand must be normalised, or 0 for zero.
    static constexpr Extended FromParts(bool negative, std::int32_t exponent,
                                        std::uint64_t significand) noexcept {
        assert(significand == 0 || (significand >> 63) != 0);
        Extended result;
        result.negative_ = negative;
        result.exponent_ = significand == 0 ? 0 : exponent;
        result.significand_ = significand;
        return result;
    }

    constexpr bool negative() const noexcept { return negative_; }
    constexpr std::int32_t exponent() const noexcept { return exponent_; }
    constexpr std::uint64_t significand() const noexcept { return significand_; }
    constexpr bool isZero() const noexcept { return significand_ == 0; }

    constexpr Extended operator-() const noexcept {
        return FromParts(!negative_, exponent_, significand_);
    }
    friend constexpr bool operator==(const Extended&, const Extended&) = default;

private:
    bool negative_ = false;
    std::int32_t exponent_ = 0;
    std::uint64_t significand_ = 0;
};

// Each result is the exact one rounded once to 64 bits. An exact zero sum is
// +0 unless both operands are -0, as in rounding to nearest.
Extended Add(Extended a, Extended b) noexcept;
Extended Subtract(Extended a, Extended b) noexcept;
Extended Multiply(Extended a, Extended b) noexcept;
// A zero divisor: InvalidOperation for a zero numerator, else DivisionByZero.
Checked<Extended> Divide(Extended numerator, Extended divisor) noexcept;

// Rounds once to the double it is stored as, a denormal included, as an x87
// store to a 64-bit memory operand does; a result beyond the largest double
// after that rounding is an overflow.
Checked<double> StoreDouble(Extended value) noexcept;

// The quotient, stored as a double; a fault of either step stops it.
//   DivideAndStore(1, 3)          -> 0.3333333333333333 (the nearest double)
//   DivideAndStore(1, 0)          -> Fault::DivisionByZero
//   DivideAndStore(0, 0)          -> Fault::InvalidOperation
//   DivideAndStore(1e308, 1e-10)  -> Fault::Overflow
//   DivideAndStore(1e-300, 1e10)  -> a denormal double, no fault
Checked<double> DivideAndStore(Extended numerator, Extended divisor) noexcept;

}  // namespace skorvik
