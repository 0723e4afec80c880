/*
 * Pins the number helpers in case/numbers.h. These are the text readers for amounts and heir
 * counts, half-to-even conversion to 16- and 32-bit integers, and checked arithmetic that throws
 * RuntimeFailure rather than wrapping. It also covers the whole-number and general text formats
 * used for the boxes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "case/numbers.h"

namespace qismora {
namespace {

// The reader both front ends share: amounts and counts as people write them.
TEST(TypedNumbers, AmountsAndCountsAsPeopleWriteThem)
{
    const double inf = std::numeric_limits<double>::infinity();
    // Each row gives what ReadAmountText and ReadCountText should return, where nullopt means
    // refused. Counts take only a signed run of digits, so grouping commas, decimal points,
    // exponents and the rupee prefix are refused. Overlong digit strings read as infinity rather
    // than failing.
    const struct {
        std::string text;
        std::optional<double> amount;
        std::optional<double> count;
    } cases[] = {
        {"12,00,000", 1200000, std::nullopt},
        {"1,234,567.5", 1234567.5, std::nullopt},
        {"Rs. -100", -100, std::nullopt},  // the sign is left to the range checks
        {"\xC2\xA0\xE2\x82\xB9" "5\xC2\xA0", 5, std::nullopt},  // no-break spaces around
        {"-7", -7, -7},
        {"+2", 2, 2},
        {" \xE0\xA5\xAF ", 9, 9},
        {"5.", 5, std::nullopt},
        {".5", 0.5, std::nullopt},
        {"1e309", inf, std::nullopt},
        {"-1e309", -inf, std::nullopt},
        {std::string(400, '9'), inf, inf},
        {"1,23,45,678", 12345678, std::nullopt},
        {"12,345,67", std::nullopt, std::nullopt},  // neither grouping
        {"123,45,678", std::nullopt, std::nullopt},
        {"rs 5", std::nullopt, std::nullopt},
        {"5 Rs", std::nullopt, std::nullopt},
        {"Rs Rs 5", std::nullopt, std::nullopt},
        {"- 5", std::nullopt, std::nullopt},
        {"1e", std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt},
        {"5\n", std::nullopt, std::nullopt},
        {"\xD9\xAB", std::nullopt, std::nullopt},  // the Arabic decimal separator is not a digit
        {"\xFF", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("text: '" + c.text.substr(0, 20) + "'");
        EXPECT_EQ(ReadAmountText(c.text), c.amount);
        EXPECT_EQ(ReadCountText(c.text), c.count);
    }
}

TEST(BoxNumbers, RoundingIsHalfToEvenWithOverflowAtTheRangeEnds)
{
    // Exact halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. That is why 32767.5
    // rounds up to 32768 and overflows, while -32768.5 rounds to -32768 and still fits.
    EXPECT_EQ(RoundToInt16(2.5), 2);
    EXPECT_EQ(RoundToInt16(3.5), 4);
    EXPECT_EQ(RoundToInt16(-2.5), -2);
    EXPECT_EQ(RoundToInt16(32767.4), 32767);
    EXPECT_EQ(RoundToInt16(-32768.5), -32768);
    EXPECT_THROW(RoundToInt16(32767.5), RuntimeFailure);
    EXPECT_THROW(RoundToInt16(40000), RuntimeFailure);
    EXPECT_THROW(RoundToInt16(std::numeric_limits<double>::infinity()), RuntimeFailure);
    // The same half-to-even rule holds at 32 bits: 2500.5 gives 2500 and 2501.5 gives 2502.
    EXPECT_EQ(RoundToInt32(2500.5), 2500);
    EXPECT_EQ(RoundToInt32(2501.5), 2502);
    EXPECT_EQ(RoundToInt32(2147483647.0), 2147483647);
    EXPECT_THROW(RoundToInt32(2147483647.5), RuntimeFailure);
    EXPECT_THROW(RoundToInt32(-2147483649.0), RuntimeFailure);
}

TEST(CheckedArithmetic, ResultsOutsideTheRangeFailInsteadOfWrapping)
{
    EXPECT_EQ(Add16(32000, 767), 32767);
    EXPECT_THROW(Add16(32000, 768), RuntimeFailure);
    // 300 × 120 = 36000 exceeds 32767, while -256 × 128 = -32768 exactly reaches the lower end and
    // is allowed.
    EXPECT_THROW(Mul16(300, 120), RuntimeFailure);
    EXPECT_EQ(Mul16(-256, 128), -32768);
    EXPECT_EQ(Add32(2147483646, 1), 2147483647);
    EXPECT_THROW(Add32(2147483647, 1), RuntimeFailure);
    EXPECT_THROW(Sub32(-2147483648LL, 1), RuntimeFailure);
    // 65536 × 32768 = 2^31, one past the largest 32-bit value.
    EXPECT_THROW(Mul32(65536, 32768), RuntimeFailure);
    try {
        Div16(1, 0);
        ADD_FAILURE() << "no failure raised";
    } catch (const RuntimeFailure& failure) {
        // Division by zero raises failure number 11 with its own description, which the flow tests
        // show as number, line break, text.
        EXPECT_EQ(failure.Number(), 11);
        EXPECT_EQ(failure.Description(), "Division by zero");
    }
    EXPECT_THROW(DivideChecked(1.0, 0.0), RuntimeFailure);
    EXPECT_DOUBLE_EQ(DivideChecked(1.0, 4.0), 0.25);
}

TEST(NumberFormats, WholeNumbersRoundHalvesAwayFromZero)
{
    // Unlike RoundToInt16 and RoundToInt32, FormatWhole rounds halves away from zero: 2.5 gives
    // "3" and -2.5 gives "-3".
    EXPECT_EQ(FormatWhole(1234.5), "1235");
    EXPECT_EQ(FormatWhole(2.5), "3");
    EXPECT_EQ(FormatWhole(0.49), "0");
    EXPECT_EQ(FormatWhole(-2.5), "-3");
    EXPECT_EQ(FormatWhole(-5000), "-5000");
    EXPECT_EQ(FormatWhole(10000), "10000");
    EXPECT_EQ(FormatWhole(41.6666), "42");
    // -0.2 rounds to zero and prints as "0", without a minus sign.
    EXPECT_EQ(FormatWhole(-0.2), "0");
}

TEST(NumberFormats, GeneralConversionKeepsFifteenSignificantDigits)
{
    EXPECT_EQ(FormatGeneral(10000), "10000");
    EXPECT_EQ(FormatGeneral(12345.75), "12345.75");
    EXPECT_EQ(FormatGeneral(18600.5), "18600.5");
    EXPECT_EQ(FormatGeneral(0), "0");
    EXPECT_EQ(FormatGeneral(-5000), "-5000");
    // A third is cut to fifteen significant digits. Values at 1e16 and above, or as small as
    // 0.00001, switch to exponent form with a capital E and no padded exponent digits.
    EXPECT_EQ(FormatGeneral(1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(FormatGeneral(1e16), "1E+16");
    EXPECT_EQ(FormatGeneral(0.00001), "1E-5");
    EXPECT_EQ(FormatCount(-1), "-1");
}

}  // namespace
}  // namespace qismora
