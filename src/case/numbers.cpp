#include "case/numbers.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace qismora {

namespace {

const char* DescriptionOf(FailureNumber number)
{
    switch (number) {
    case FailureNumber::Overflow: return "Overflow";
    case FailureNumber::SubscriptOutOfRange: return "Subscript out of range";
    case FailureNumber::DivisionByZero: return "Division by zero";
    case FailureNumber::TypeMismatch: return "Type mismatch";
    }
    return "Application-defined or object-defined error";
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the plain number at the start of text (after the caller skipped
// blanks): sign, digits, point, digits, exponent. Zero when there is none.
std::size_t PlainNumberLength(std::string_view text)
{
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) { ++i; ++digits; }
    if (i < text.size() && text[i] == '.') {
        std::size_t j = i + 1;
        std::size_t fraction = 0;
        while (j < text.size() && IsDigit(text[j])) { ++j; ++fraction; }
        if (digits + fraction > 0) { i = j; digits += fraction; }
    }
    if (digits == 0) return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        std::size_t exponent = 0;
        while (j < text.size() && IsDigit(text[j])) { ++j; ++exponent; }
        if (exponent > 0) i = j;
    }
    return i;
}

}  // namespace

RuntimeFailure::RuntimeFailure(FailureNumber number)
    : std::runtime_error(DescriptionOf(number)), number_(number), description_(DescriptionOf(number))
{
}

void RaiseFailure(FailureNumber number) { throw RuntimeFailure(number); }

bool IsNumericText(std::string_view text)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && IsBlank(text[i])) ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    // Integer part: digits, with commas allowed between digits as grouping.
    while (i < n && (IsDigit(text[i]) || (text[i] == ',' && digits > 0))) {
        if (text[i] == ',' && (i + 1 >= n || !IsDigit(text[i + 1]))) return false;
        if (IsDigit(text[i])) ++digits;
        ++i;
    }
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && IsDigit(text[i])) { ++i; ++digits; }
    }
    if (digits == 0) return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t exponent = 0;
        while (i < n && IsDigit(text[i])) { ++i; ++exponent; }
        if (exponent == 0) return false;
    }
    while (i < n && IsBlank(text[i])) ++i;
    return i == n;
}

double ReadValue(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    const std::string_view rest = text.substr(i);
    const std::size_t length = PlainNumberLength(rest);
    if (length == 0) return 0.0;
    const std::string number(rest.substr(0, length));
    errno = 0;
    const double value = std::strtod(number.c_str(), nullptr);
    if (!std::isfinite(value) || (errno == ERANGE && std::fabs(value) > 1.0))
        RaiseFailure(FailureNumber::Overflow);
    return value;
}

std::optional<double> BoxValue(std::string_view text)
{
    if (!IsNumericText(text)) return std::nullopt;
    return ReadValue(text);
}

namespace {

double RoundHalfEven(double value)
{
    if (!std::isfinite(value)) RaiseFailure(FailureNumber::Overflow);
    return std::nearbyint(value);  // default rounding mode: to nearest, ties to even
}

}  // namespace

std::int16_t RoundToInt16(double value)
{
    const double rounded = RoundHalfEven(value);
    if (rounded < -32768.0 || rounded > 32767.0) RaiseFailure(FailureNumber::Overflow);
    return static_cast<std::int16_t>(rounded);
}

std::int32_t RoundToInt32(double value)
{
    const double rounded = RoundHalfEven(value);
    if (rounded < -2147483648.0 || rounded > 2147483647.0) RaiseFailure(FailureNumber::Overflow);
    return static_cast<std::int32_t>(rounded);
}

std::int16_t To16(std::int64_t value)
{
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        RaiseFailure(FailureNumber::Overflow);
    return static_cast<std::int16_t>(value);
}

std::int32_t To32(std::int64_t value)
{
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        RaiseFailure(FailureNumber::Overflow);
    return static_cast<std::int32_t>(value);
}

std::int16_t Add16(std::int32_t a, std::int32_t b) { return To16(std::int64_t{a} + b); }
std::int16_t Sub16(std::int32_t a, std::int32_t b) { return To16(std::int64_t{a} - b); }
std::int16_t Mul16(std::int32_t a, std::int32_t b) { return To16(std::int64_t{a} * b); }
std::int16_t Div16(std::int32_t a, std::int32_t b)
{
    if (b == 0) RaiseFailure(FailureNumber::DivisionByZero);
    return To16(std::int64_t{a} / b);
}

namespace {

std::int64_t CheckedProduct(std::int64_t a, std::int64_t b)
{
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) RaiseFailure(FailureNumber::Overflow);
    return product;
}

std::int64_t CheckedSum(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) RaiseFailure(FailureNumber::Overflow);
    return sum;
}

}  // namespace

std::int32_t Add32(std::int64_t a, std::int64_t b) { return To32(CheckedSum(a, b)); }
std::int32_t Sub32(std::int64_t a, std::int64_t b)
{
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) RaiseFailure(FailureNumber::Overflow);
    return To32(difference);
}
std::int32_t Mul32(std::int64_t a, std::int64_t b) { return To32(CheckedProduct(a, b)); }
std::int32_t Div32(std::int64_t a, std::int64_t b)
{
    if (b == 0) RaiseFailure(FailureNumber::DivisionByZero);
    if (a == std::numeric_limits<std::int64_t>::min() && b == -1) RaiseFailure(FailureNumber::Overflow);
    return To32(a / b);
}

double DivideChecked(double numerator, double denominator)
{
    if (denominator == 0.0) RaiseFailure(FailureNumber::DivisionByZero);
    return numerator / denominator;
}

std::string FormatWhole(double value)
{
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    const double rounded = std::round(value);  // halves away from zero
    if (rounded == 0.0) return "0";
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", rounded);
    return buffer;
}

std::string FormatGeneral(double value)
{
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (value == 0.0) return "0";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    std::string text = buffer;
    // "%G" writes exponents as E+16 / E-05; the general conversion writes E+16 / E-5.
    const auto e = text.find('E');
    if (e != std::string::npos) {
        std::string mantissa = text.substr(0, e);
        std::string exponent = text.substr(e + 1);
        const char sign = exponent[0];
        std::size_t first = 1;
        while (first + 1 < exponent.size() && exponent[first] == '0') ++first;
        text = mantissa + "E" + sign + exponent.substr(first);
    }
    return text;
}

std::string FormatCount(std::int64_t value) { return std::to_string(value); }

}  // namespace qismora
