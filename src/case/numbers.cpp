/*
 * Reads typed numbers, does checked arithmetic and formats numbers as text. A typed text goes
 * through WithAsciiDigits, then PlainNumber, which strips blanks and currency and checks comma
 * grouping, then strtod_l in the C locale. The integer helpers widen to 64 bits, check the range
 * and throw RuntimeFailure instead of wrapping.
 */
#include "case/numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <vector>

namespace qismora {

namespace {

// Any number outside the four known ones gets the generic description.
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

}  // namespace

// Both what() and Description() give the same text.
RuntimeFailure::RuntimeFailure(FailureNumber number)
    : std::runtime_error(DescriptionOf(number)), number_(number), description_(DescriptionOf(number))
{
}

void RaiseFailure(FailureNumber number) { throw RuntimeFailure(number); }

namespace {

// Typed bytes under 0x20 other than tab are rejected below, so in the converted text this byte can
// only come from the rupee sign.
constexpr char kRupeeMark = '\x01';  // the rupee sign, once made one byte

// The text with the digits of other scripts made ASCII digits, the
// no-break space made a blank and the rupee sign made kRupeeMark; nothing
// when it holds a control character or any other character beyond ASCII.
std::optional<std::string> WithAsciiDigits(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    while (i < text.size()) {
        const unsigned char c = byte(i);
        if (c < 0x80) {
            // Control characters other than tab, and DEL, reject the whole text.
            if ((c < 0x20 && c != '\t') || c == 0x7F) return std::nullopt;
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        // Each multibyte test checks the bytes left first, so a sequence cut off at the end is
        // never read past.
        const std::size_t left = text.size() - i;
        // The digit is the last byte's distance from its range's first byte: 0xA3 - 0xA0 gives
        // '3'.
        if (left >= 2 && c == 0xD9 && byte(i + 1) >= 0xA0 && byte(i + 1) <= 0xA9) {  // U+0660-0669
            out += static_cast<char>('0' + (byte(i + 1) - 0xA0));
            i += 2;
        } else if (left >= 2 && c == 0xDB && byte(i + 1) >= 0xB0 && byte(i + 1) <= 0xB9) {  // U+06F0-06F9
            out += static_cast<char>('0' + (byte(i + 1) - 0xB0));
            i += 2;
        } else if (left >= 3 && c == 0xE0 && byte(i + 1) == 0xA5 && byte(i + 2) >= 0xA6 &&
                   byte(i + 2) <= 0xAF) {  // U+0966-096F
            out += static_cast<char>('0' + (byte(i + 2) - 0xA6));
            i += 3;
        } else if (left >= 3 && c == 0xE2 && byte(i + 1) == 0x82 && byte(i + 2) == 0xB9) {  // U+20B9
            out += kRupeeMark;
            i += 3;
        } else if (left >= 2 && c == 0xC2 && byte(i + 1) == 0xA0) {  // U+00A0
            out += ' ';
            i += 2;
        } else {
            // Any other byte of 0x80 or above rejects the whole text.
            return std::nullopt;
        }
    }
    return out;
}

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// True when the comma-separated groups of an integer part are grouped the
// Western way (1,234,567) or the Indian way (12,34,567).
bool WellGrouped(std::string_view integer)
{
    // Group lengths between commas: "12,34,567" gives 2, 2, 3.
    std::vector<std::size_t> sizes;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = integer.find(',', start);
        const std::size_t end = comma == std::string_view::npos ? integer.size() : comma;
        sizes.push_back(end - start);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    // A text with no comma passes; an empty integer part is left to the caller's digit count.
    if (sizes.size() == 1) return true;
    bool western = sizes.front() >= 1 && sizes.front() <= 3;
    // Two groups such as "12,345" pass both tests.
    bool indian = sizes.front() >= 1 && sizes.front() <= 2 && sizes.back() == 3;
    for (std::size_t k = 1; k < sizes.size(); ++k) {
        western = western && sizes[k] == 3;
        if (k + 1 < sizes.size()) indian = indian && sizes[k] == 2;
    }
    return western || indian;
}

// The typed number as plain ASCII for strtod: digits of other scripts
// turned into ASCII, blanks, currency and grouping taken away.
std::optional<std::string> PlainNumber(std::string_view typed, bool amount)
{
    const std::optional<std::string> ascii = WithAsciiDigits(typed);
    if (!ascii) return std::nullopt;
    std::string_view text = TrimBlanks(*ascii);
    // "Rs." is tried before "Rs" so "Rs.5" reads 5, not .5. A sign before the currency is not
    // stripped, so "-Rs 5" fails.
    if (amount) {
        if (!text.empty() && text.front() == kRupeeMark) {
            text.remove_prefix(1);
        } else if (text.substr(0, 3) == "Rs.") {
            text.remove_prefix(3);
        } else if (text.substr(0, 2) == "Rs") {
            text.remove_prefix(2);
        }
        text = TrimBlanks(text);
    }
    std::string plain;  // the number without grouping, for strtod
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
    const std::size_t integerStart = i;
    std::size_t digits = 0;
    // Commas are scanned only in amounts and left out of plain.
    while (i < text.size() && (IsDigit(text[i]) || (amount && text[i] == ','))) {
        if (text[i] != ',') {
            plain += text[i];
            ++digits;
        }
        ++i;
    }
    // A leading, trailing or doubled comma makes a group of 0 and fails.
    if (!WellGrouped(text.substr(integerStart, i - integerStart))) return std::nullopt;
    // Only amounts take a decimal part; its digits count, so ".5" and "5." are both numbers.
    if (amount && i < text.size() && text[i] == '.') {
        plain += text[i++];
        while (i < text.size() && IsDigit(text[i])) {
            plain += text[i++];
            ++digits;
        }
    }
    // Rejects an empty box, a lone sign, a lone point or only currency.
    if (digits == 0) return std::nullopt;
    // "1e" or "1e+" has no exponent digits and is rejected.
    if (amount && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        plain += text[i++];
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
        std::size_t exponent = 0;
        while (i < text.size() && IsDigit(text[i])) {
            plain += text[i++];
            ++exponent;
        }
        if (exponent == 0) return std::nullopt;
    }
    // Anything left, such as a second point or a letter, rejects the text.
    if (i != text.size()) return std::nullopt;
    return plain;
}

std::optional<double> ReadTypedNumber(std::string_view typed, bool amount)
{
    const std::optional<std::string> plain = PlainNumber(typed, amount);
    if (!plain) return std::nullopt;
    // Read with the C locale's decimal point, whatever the user's locale.
    // Out of range: HUGE_VAL with the sign, or a value rounded towards 0.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    // plain holds only a sign, digits, one point and an exponent, so strtod reads all of it.
    return strtod_l(plain->c_str(), nullptr, cLocale);
}

}  // namespace

std::optional<double> ReadAmountText(std::string_view text) { return ReadTypedNumber(text, true); }
std::optional<double> ReadCountText(std::string_view text) { return ReadTypedNumber(text, false); }
std::optional<std::string> PlainAmountText(std::string_view text) { return PlainNumber(text, true); }

namespace {

double RoundHalfEven(double value)
{
    // NaN and infinities fail as overflow before rounding.
    if (!std::isfinite(value)) RaiseFailure(FailureNumber::Overflow);
    return std::nearbyint(value);  // default rounding mode: to nearest, ties to even
}

}  // namespace

std::int16_t RoundToInt16(double value)
{
    // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
    const double rounded = RoundHalfEven(value);
    // Checked after rounding: 32767.4 passes as 32767, while 32767.5 rounds to 32768 and fails.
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

// Sums, differences and products of two 32-bit values always fit in 64 bits, so only To16's check
// can fail.
std::int16_t Add16(std::int32_t a, std::int32_t b) { return To16(std::int64_t{a} + b); }
std::int16_t Sub16(std::int32_t a, std::int32_t b) { return To16(std::int64_t{a} - b); }
std::int16_t Mul16(std::int32_t a, std::int32_t b) { return To16(std::int64_t{a} * b); }
std::int16_t Div16(std::int32_t a, std::int32_t b)
{
    if (b == 0) RaiseFailure(FailureNumber::DivisionByZero);
    // Truncates toward zero: 7 / -2 gives -3; -32768 / -1 gives 32768 and fails in To16.
    return To16(std::int64_t{a} / b);
}

namespace {

std::int64_t CheckedProduct(std::int64_t a, std::int64_t b)
{
    std::int64_t product = 0;
    // The 64-bit operands of Mul32 can overflow 64 bits themselves; the builtin reports that
    // before To32's range check.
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
    // This quotient has no 64-bit result and dividing would be undefined, so it fails as an
    // overflow first.
    if (a == std::numeric_limits<std::int64_t>::min() && b == -1) RaiseFailure(FailureNumber::Overflow);
    return To32(a / b);
}

double DivideChecked(double numerator, double denominator)
{
    // -0.0 compares equal to 0.0 and fails too; a tiny nonzero divisor may still give an infinity.
    if (denominator == 0.0) RaiseFailure(FailureNumber::DivisionByZero);
    return numerator / denominator;
}

std::string FormatWhole(double value)
{
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    const double rounded = std::round(value);  // halves away from zero
    // Values rounding to zero, such as -0.4, give "0" rather than the "-0" of %.0f.
    if (rounded == 0.0) return "0";
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", rounded);
    return buffer;
}

std::string FormatGeneral(double value)
{
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // Handled first so -0.0 gives "0", not "-0".
    if (value == 0.0) return "0";
    char buffer[64];
    // Up to 15 significant digits, trailing zeros dropped; exponent form when the exponent is
    // below -4 or at least 15.
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    std::string text = buffer;
    // "%G" writes exponents as E+16 / E-05; the general conversion writes E+16 / E-5.
    const auto e = text.find('E');
    if (e != std::string::npos) {
        std::string mantissa = text.substr(0, e);
        std::string exponent = text.substr(e + 1);
        const char sign = exponent[0];
        // Skips leading exponent zeros but keeps one digit: "1.5E-05" has exponent "-05", first
        // stops at 2, giving "1.5E-5".
        std::size_t first = 1;
        while (first + 1 < exponent.size() && exponent[first] == '0') ++first;
        text = mantissa + "E" + sign + exponent.substr(first);
    }
    return text;
}

std::string FormatCount(std::int64_t value) { return std::to_string(value); }

}  // namespace qismora
