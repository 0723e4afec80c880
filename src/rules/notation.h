// The notation in which the rules build their texts: count(), money(),
// plain(), frac(), CRLF and TAB.
#pragma once

#include <cstdint>
#include <string>

#include "case/numbers.h"

namespace qismora {

inline constexpr const char* CRLF = "\r\n";
inline constexpr const char* TAB = "\t";

// An integer in decimal (a minus sign when negative).
inline std::string count(std::int64_t x) { return FormatCount(x); }
// A money amount: whole number, no grouping, halves away from zero.
inline std::string money(double x) { return FormatWhole(x); }
// A double in the general conversion (10000, 12345.75).
inline std::string plain(double x) { return FormatGeneral(x); }
// "  (" + n + "/" + d + ")", with two blanks before the parenthesis.
inline std::string frac(std::int64_t n, std::int64_t d) { return "  (" + count(n) + "/" + count(d) + ")"; }

}  // namespace qismora
