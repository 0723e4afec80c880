// Number semantics of the calculator.
//
// Every count, fraction, unit and flag of a case is a signed 16-bit value;
// funeral expenses, debts, wills and a few products are signed 32-bit.
// Nothing may wrap silently: an out-of-range result is a run-time failure
// carrying the platform's number and description (6 Overflow,
// 9 Subscript out of range, 11 Division by zero, 13 Type mismatch), which
// each command catches where the law of that command says it does.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qismora {

enum class FailureNumber : int {
    Overflow = 6,
    SubscriptOutOfRange = 9,
    DivisionByZero = 11,
    TypeMismatch = 13,
};

// A run-time failure: number and description, as the message boxes show them.
class RuntimeFailure : public std::runtime_error {
public:
    explicit RuntimeFailure(FailureNumber number);
    int Number() const { return static_cast<int>(number_); }
    FailureNumber Kind() const { return number_; }
    const std::string& Description() const { return description_; }

private:
    FailureNumber number_;
    std::string description_;
};

[[noreturn]] void RaiseFailure(FailureNumber number);

// The reader of the estate and heir boxes, shared by the window and the
// command line. It takes numbers as people write them:
//
// An amount (the estate boxes): blanks around; "Rs", "Rs." or the rupee
// sign in front (blanks may follow it); an optional sign; digits, grouped
// with commas in the Western way (1,234,567) or the Indian way (12,34,567)
// or not at all; an optional decimal part; an optional exponent (1e6).
// A count (the heir boxes): blanks around, an optional sign and digits only.
// In both, the digits of the Arabic-Indic, Extended Arabic-Indic and
// Devanagari scripts read as the digits they are.
//
// Anything else (letters, words, two decimal points, a comma that does not
// stand between digit groups, an empty box) is not a number: nothing is
// returned. A number too large for a double reads as an infinity, which the
// caller takes for an overflow.
std::optional<double> ReadAmountText(std::string_view text);
std::optional<double> ReadCountText(std::string_view text);

// The number ReadAmountText reads, as plain ASCII without blanks, currency
// or grouping: "Rs. 12,00,000.50" -> "1200000.50", "-1e3" stays. Nothing
// where ReadAmountText gives nothing. For readers that need every digit
// (the settlement's exact money).
std::optional<std::string> PlainAmountText(std::string_view text);

// Round half to even into the signed 16-bit or 32-bit range; outside the
// range (or not finite) is an overflow failure.
std::int16_t RoundToInt16(double value);
std::int32_t RoundToInt32(double value);

// Checked arithmetic: a result outside the type's range is an overflow,
// an integer division by zero is a division-by-zero failure.
std::int16_t Add16(std::int32_t a, std::int32_t b);
std::int16_t Sub16(std::int32_t a, std::int32_t b);
std::int16_t Mul16(std::int32_t a, std::int32_t b);
std::int16_t Div16(std::int32_t a, std::int32_t b);  // truncating
std::int16_t To16(std::int64_t value);
std::int32_t Add32(std::int64_t a, std::int64_t b);
std::int32_t Sub32(std::int64_t a, std::int64_t b);
std::int32_t Mul32(std::int64_t a, std::int64_t b);
std::int32_t Div32(std::int64_t a, std::int64_t b);  // truncating
std::int32_t To32(std::int64_t value);
// Floating-point division that fails on a zero divisor, as the original's
// double division did.
double DivideChecked(double numerator, double denominator);

// The number formats "#0", "######0" and "#########0" all write a whole
// number: at least one digit, no grouping, halves rounded away from zero,
// a leading minus when negative.
std::string FormatWhole(double value);

// The general number-to-text conversion: up to 15 significant digits, no
// grouping, a decimal point only when there is a fraction (10000, 12345.75);
// very large or small magnitudes in exponent form (1E+16).
std::string FormatGeneral(double value);

// A 16-bit or 32-bit integer in decimal, with a minus sign when negative.
std::string FormatCount(std::int64_t value);

}  // namespace qismora
