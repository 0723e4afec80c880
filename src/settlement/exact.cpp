/*
 * Reads the text of an amount box into an exact number and writes amounts back out as text.
 * PlainAmountText first reduces the box text to a plain number, and Parse splits that into digits,
 * sign and exponent. SmallBoxValue then builds a 64-bit SmallRational from those parts and gives
 * up on anything too large, while ExactBoxValue builds a GMP rational of any size. Both types
 * round half to even, and NearestFraction rebuilds a small fraction from a double.
 */
#include "settlement/exact.h"

#include <cmath>
#include <cstdlib>

#include "case/numbers.h"

namespace qismora::settlement {

namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }

// Decimal exponents beyond this are no estate anyone has; the engine's own
// reading of them fails as an overflow.
constexpr long kLargestExponent = 400;

// The parts of a plain number: its digits, how many of them follow the
// point, its sign and its decimal exponent.
struct PlainNumber {
    std::string_view Digits;  // with the point, if any
    bool Negative = false;
    long Exponent = 0;
    // Set only when the whole scan finishes; an exponent past kLargestExponent returns early and
    // leaves it false.
    bool Valid = false;
};

// The text is PlainAmountText's: no blanks, currency or grouping.
PlainNumber Parse(std::string_view text)
{
    PlainNumber p;
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-')) p.Negative = text[i++] == '-';
    const std::size_t first = i;
    while (i < n && Digit(text[i])) ++i;
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && Digit(text[i])) ++i;
    }
    p.Digits = text.substr(first, i - first);
    // An 'e' with no digits after it leaves the exponent at 0, so "12e" reads as 12.
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < n && (text[j] == '+' || text[j] == '-')) negativeExponent = text[j++] == '-';
        if (j < n && Digit(text[j])) {
            while (j < n && Digit(text[j])) {
                p.Exponent = p.Exponent * 10 + (text[j++] - '0');
                // Checked at every digit, so a very long exponent stops here before the long can
                // overflow.
                if (p.Exponent > kLargestExponent) return p;
            }
            if (negativeExponent) p.Exponent = -p.Exponent;
        }
    }
    p.Valid = true;
    return p;
}

}  // namespace

std::optional<SmallRational> SmallBoxValue(std::string_view text)
{
    // The number validation reads: "16,000" is sixteen thousand, "Rs 5.50"
    // five rupees fifty.
    const std::optional<std::string> plain = PlainAmountText(text);
    if (!plain) return std::nullopt;
    const PlainNumber p = Parse(*plain);
    if (!p.Valid) return std::nullopt;
    std::int64_t mantissa = 0;
    int digits = 0;
    long scale = 0;
    bool afterPoint = false;
    for (char c : p.Digits) {
        if (c == '.') {
            afterPoint = true;
            continue;
        }
        // Leading zeros add nothing to the mantissa, but after the point they still count toward
        // the scale: "0.050" gives mantissa 50 and scale 3, which is 50/1000.
        if (mantissa == 0 && c == '0') {
            if (afterPoint) ++scale;
            continue;
        }
        // Eighteen significant digits stay below 10^18, so the mantissa fits an int64.
        if (++digits > 18) return std::nullopt;
        mantissa = mantissa * 10 + (c - '0');
        if (afterPoint) ++scale;
    }
    const long power = p.Exponent - scale;
    // With power between -18 and 18, the factor 10^18 still fits in an int64; the product with the
    // mantissa can still overflow, and the catch below turns that into nothing.
    if (power > 18 || power < -18) return std::nullopt;
    std::int64_t ten = 1;
    for (long k = 0; k < (power < 0 ? -power : power); ++k) ten *= 10;
    if (p.Negative) mantissa = -mantissa;
    try {
        return power >= 0 ? SmallRational(mantissa) * SmallRational(ten) : SmallRational(mantissa, ten);
    } catch (const SmallRationalOverflow&) {
        return std::nullopt;
    }
}

std::int64_t RoundHalfEven(const SmallRational& value)
{
    std::int64_t floor = value.Num() / value.Den();
    std::int64_t rest = value.Num() % value.Den();
    // Integer division truncates toward zero, so a negative remainder is moved up one den to give
    // the true floor. For -5/2: floor -2, rest -1 becomes floor -3, rest 1.
    if (rest < 0) {
        --floor;
        rest += value.Den();
    }
    // rest / den against one half.
    const __int128 twice = static_cast<__int128>(rest) * 2;
    // In that example twice equals den and -3 is odd, so the result rounds up to the even -2.
    if (twice > value.Den() || (twice == value.Den() && (floor & 1) != 0)) ++floor;
    return floor;
}

std::optional<mpq_class> ExactBoxValue(std::string_view text)
{
    // The number validation reads: "16,000" is sixteen thousand, "Rs 5.50"
    // five rupees fifty.
    const std::optional<std::string> plain = PlainAmountText(text);
    if (!plain) return std::nullopt;
    const PlainNumber p = Parse(*plain);
    if (!p.Valid) return std::nullopt;
    std::string digits;
    long scale = 0;  // digits after the point
    bool afterPoint = false;
    for (char c : p.Digits) {
        if (c == '.') {
            afterPoint = true;
            continue;
        }
        digits += c;
        if (afterPoint) ++scale;
    }
    if (digits.empty()) return mpq_class(0);
    const long exponent = p.Exponent;
    const bool negative = p.Negative;

    mpq_class value{mpz_class(digits, 10)};
    // The exponent is limited to 400, so this power stays bounded apart from the number of digits
    // typed after the point.
    const long power = exponent - scale;
    mpz_class ten;
    mpz_ui_pow_ui(ten.get_mpz_t(), 10, static_cast<unsigned long>(power < 0 ? -power : power));
    if (power >= 0)
        value *= ten;
    else
        value /= ten;
    value.canonicalize();
    if (negative) value = -value;
    return value;
}

mpz_class RoundHalfEven(const mpq_class& value)
{
    mpz_class floor;
    mpz_fdiv_q(floor.get_mpz_t(), value.get_num_mpz_t(), value.get_den_mpz_t());
    // mpz_fdiv_q rounds toward minus infinity, so the remainder is never negative.
    const mpq_class rest = value - floor;  // in [0, 1)
    const int half = cmp(rest, mpq_class(1, 2));
    if (half > 0 || (half == 0 && mpz_odd_p(floor.get_mpz_t()))) ++floor;
    return floor;
}

std::string RupeesText(const mpz_class& paise)
{
    const bool negative = sgn(paise) < 0;
    // The remainder is taken of the absolute value, which keeps cents between 0 and 99 whatever
    // the sign.
    mpz_class whole = abs(paise);
    const mpz_class cents = whole % 100;
    whole /= 100;
    std::string text = negative ? "-" : "";
    text += whole.get_str();
    text += '.';
    const unsigned long c = cents.get_ui();
    text += static_cast<char>('0' + c / 10);
    text += static_cast<char>('0' + c % 10);
    return text;
}

std::string FractionText(const mpq_class& value)
{
    return value.get_num().get_str() + "/" + value.get_den().get_str();
}

SmallRational NearestFraction(double value, long maxDenominator)
{
    if (!std::isfinite(value)) return 0;
    const bool negative = value < 0;
    double x = std::fabs(value);
    // Convergents h/k of the continued fraction of x.
    long long h0 = 0, h1 = 1, k0 = 1, k1 = 0;
    for (int step = 0; step < 64; ++step) {
        const double a = std::floor(x);
        // A partial quotient this large would not convert safely to long long, and its
        // convergent's denominator would be far past any bound anyway.
        if (a > 1e15) break;
        const long long ai = static_cast<long long>(a);
        const long long h2 = ai * h1 + h0;
        const long long k2 = ai * k1 + k0;
        // With maxDenominator 2^20, the double 0.3333333 gives 0/1 and then 1/3. Its next
        // quotient, about 3333333, would need a denominator near 10^7, so the loop stops at 1/3.
        if (k2 > maxDenominator) break;
        h0 = h1, h1 = h2, k0 = k1, k1 = k2;
        const double rest = x - a;
        // A remainder this small means x is a whole number to double precision, so the last
        // convergent is already the fraction.
        if (rest < 1e-12) break;
        x = 1.0 / rest;
    }
    // k1 stays 0 only when the first step breaks, which happens for a value above 1e15 or a
    // maxDenominator below 1.
    if (k1 == 0) return 0;
    return SmallRational(negative ? -h1 : h1, k1);
}

}  // namespace qismora::settlement
