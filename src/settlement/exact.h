// Exact money for the settlement: box texts read to the last digit, rupees
// in paise, reduced fractions and amounts as text.
#pragma once

#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>

#include "settlement/small_rational.h"

namespace qismora::settlement {

// The exact value of a box text as the engine reads it: leading blanks, a
// sign, digits, a decimal point, an exponent, up to the first character that
// cannot continue a plain number ("1,000" reads as 1). Nothing for a text the
// engine does not take as a number, or an exponent beyond any estate.
std::optional<mpq_class> ExactBoxValue(std::string_view text);

// The same value where its digits and its power of ten fit 64-bit
// integers (every estate a person types); nothing otherwise.
std::optional<SmallRational> SmallBoxValue(std::string_view text);

// Rounds to the nearest integer, a half to the even neighbour.
mpz_class RoundHalfEven(const mpq_class& value);
std::int64_t RoundHalfEven(const SmallRational& value);

// Paise as rupees with two decimals: 43750 -> "437.50", -5 -> "-0.05".
std::string RupeesText(const mpz_class& paise);

// "n/d", reduced; zero is "0/1".
std::string FractionText(const mpq_class& value);

// The fraction nearest to a double among those with a denominator of at most
// maxDenominator (continued fractions); the engine keeps its residue shares
// as doubles whose exact values have small denominators.
SmallRational NearestFraction(double value, long maxDenominator);

}  // namespace qismora::settlement
