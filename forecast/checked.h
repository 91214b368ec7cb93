#pragma once
// A value, or the floating-point fault that stopped its computation.
#include <variant>

namespace skorvik {

enum class Fault { DivisionByZero, InvalidOperation, Overflow };

template <class T>
class [[nodiscard]] Checked {
public:
    Checked(T value) : state_(value) {}      // NOLINT: implicit on purpose
    Checked(Fault fault) : state_(fault) {}  // NOLINT: implicit on purpose
    bool ok() const { return std::holds_alternative<T>(state_); }
    T value() const { return std::get<T>(state_); }
    Fault fault() const { return std::get<Fault>(state_); }

private:
    std::variant<T, Fault> state_;
};

}  // namespace skorvik
