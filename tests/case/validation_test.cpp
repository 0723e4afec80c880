/*
 * Tests ValidateCase, which reads every box of a SessionFixture's window into the case record. It
 * checks each heir count against its limit, computes the net estate and asks about wills above the
 * permitted third. Table-driven suites drive it from typed text and queued dialog answers. They
 * compare the error flag, the last message and its icon, the focus slot, the net estate and its
 * boxes, and the pane colour. Further tests pin the per-box limits, which fields reach the record
 * when a check fails, the execution counter and its ceiling, the sons'-son copies, and the
 * class-two ticks.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "case/validation.h"
#include "support/session_fixture.h"

namespace qismora {
namespace {

using testing::SessionFixture;

// One table row holds the slot/text pairs typed before validation, the gender index, and the
// answers queued for questions. It also holds the expected outcome: whether the input is refused,
// the last message and its icon, the net estate value and box texts, the pane colour, and the slot
// that should take focus.
struct ValidationCase {
    const char* name;
    std::vector<std::pair<int, std::string>> typed;
    int gender = 0;
    std::vector<MessageAnswer> answers = {};
    // Expected outcome.
    bool rejected = false;
    std::string message = "";  // the last message shown; empty: none
    MessageIcon icon = MessageIcon::None;
    double netEstate = 0;
    std::string netEstateBox = "";
    std::string willsBox = "";
    PaneColour colour = PaneColour::Black;
    std::optional<int> focus = std::nullopt;
};

// Used only where funeral expenses, debts and wills exceed the estate by exactly 5000, as in the
// two insolvent rows below.
const std::string kNegative =
    "NET ESTATE IS NEGATIVE, THE PROGRAM WILL GIVE PROPRTIONATE\r\nNEGATIVE SHARES TO COMPENSATE FOR THE DEFICIT."
    "\r\n\r\nThe estate falls short by 5000. The heirs inherit nothing; the creditors share what there is in "
    "proportion to their debts.";

// Shown whenever a typed figure or a derived sum does not fit its number type. Unlike a range
// refusal, it leaves the focus where it was.
const std::string kHighValues = "Check for high values of Debts/ Wills (Legacies)/ Funeral expenses";

// The wills question on the window's defaults: 18600 - 1000 - 5000 = 12600
// remain after the funeral expenses and debts, and one third of it is 4200.
const std::string kWillsQuestion12600 =
    "Check for the sum of Will(s), it must be positive but NOT more than one third of\r\n"
    "what remains after funeral expenses and debts (12600), that is 4200. Wills (Wasiyyat) more than "
    "33\xC2\xB9/ \xC2\xB3% is not valid.\r\n\r\n"
    "HOWEVER, if sum of Will(s) is more than one third, then state whether all the\r\n"
    "claimants agree to disburse the excess WILL?\r\n\r\n"
    "If you respond in NO, the program will take WILL equal to 1/3 of what remains, 4200.";

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const ValidationCase& c, std::ostream* os) { *os << c.name; }

class ValidationExamples : public ::testing::TestWithParam<ValidationCase> {};

TEST_P(ValidationExamples, ReadCheckAndComputeTheNetEstate)
{
    const ValidationCase& c = GetParam();
    SessionFixture f;
    // Gender is set on the box index directly, not through SwitchGender, so the spouse box is read
    // as a husband or as wives without clearing anything.
    f.Session.Boxes.GenderIndex = c.gender;
    for (const auto& [slot, text] : c.typed) f.Type(slot, text);
    for (MessageAnswer a : c.answers) f.Dialogs.Answers.push_back(a);

    ValidateCase(f.Session);

    // ValidateCase marks a refusal with -1 and leaves 0 on success.
    EXPECT_EQ(f.Session.InputErrorFlag, c.rejected ? -1 : 0);
    EXPECT_EQ(f.LastMessage(), c.message);
    if (!c.message.empty()) {
        EXPECT_EQ(f.Dialogs.Messages.back().Icon, c.icon);
    }
    // Only some refusals move the focus to the offending box. Every other outcome leaves FocusSlot
    // empty.
    EXPECT_EQ(f.Session.View.FocusSlot, c.focus);
    // The net estate and box texts are checked only for accepted input, because a refusal stops
    // before they are computed.
    if (!c.rejected) {
        EXPECT_DOUBLE_EQ(f.Session.Case.Estate.NetEstate, c.netEstate);
        EXPECT_EQ(f.Session.Boxes.Text[HeirSlot::NetEstate], c.netEstateBox);
        EXPECT_EQ(f.Session.Boxes.Text[HeirSlot::Wills], c.willsBox);
        EXPECT_EQ(f.Session.View.Colour, c.colour);
    }
}

// On the window defaults, 18600 - 1000 - 5000 leaves 12600 after funeral expenses and debts. The
// 2600 of wills is within its third of 4200, so no question is asked, and the net estate is 12600
// - 2600 = 10000. Slot numbers used here: 1 spouse, 2 sons, 3 daughters, 13 father, 16 mother, 25
// to 28 gross estate, funeral expenses, debts and wills, 33 uterine brothers.
const ValidationCase kValidationCases[] = {
    {.name = "TheWindowDefaults", .typed = {}, .netEstate = 10000, .netEstateBox = "10000", .willsBox = "2600"},
    {.name = "TwoWivesPass", .typed = {{1, "2"}}, .netEstate = 10000, .netEstateBox = "10000", .willsBox = "2600"},
    {.name = "TwoHusbandsAreRejected", .typed = {{1, "2"}}, .gender = 1, .rejected = true,
     .message = "Enter 1 or 0 against Husband's Status.", .icon = MessageIcon::Exclamation, .focus = 1},
    {.name = "FiveWivesAreRejected", .typed = {{1, "5"}}, .rejected = true, .message = "Check number of Wives.",
     .icon = MessageIcon::Exclamation, .focus = 1},
    {.name = "TooManySonsMoveTheFocus", .typed = {{2, "101"}}, .rejected = true,
     .message = "Check number of Sons, should be limited reasonably.", .icon = MessageIcon::Exclamation,
     .focus = 2},
    {.name = "NegativeDaughtersDoNotMoveTheFocus", .typed = {{3, "-1"}}, .rejected = true,
     .message = "Check number of Daughters, should be limited reasonably.", .icon = MessageIcon::Exclamation},
    {.name = "TwoMothersPass", .typed = {{16, "2"}}, .netEstate = 10000, .netEstateBox = "10000",
     .willsBox = "2600"},
    {.name = "TwoFathersAreRejected", .typed = {{13, "2"}}, .rejected = true,
     .message = "For Father write 1 if alive, or 0 if dead.", .icon = MessageIcon::Exclamation},
    {.name = "UterineBrothersLimit", .typed = {{33, "101"}}, .rejected = true,
     .message = "Check number of Uterine Brothers (From same mother but different father), should be limited "
                "reasonably.",
     .icon = MessageIcon::Exclamation},
    {.name = "HalfToEvenCountOf40000Overflows", .typed = {{2, "40000"}}, .rejected = true,
     .message = kHighValues, .icon = MessageIcon::Exclamation},
    {.name = "HugeExponentOverflows", .typed = {{25, "1e400"}}, .rejected = true,
     .message = kHighValues, .icon = MessageIcon::Exclamation},
    {.name = "FuneralFigureBeyond32Bits", .typed = {{26, "3000000000"}}, .rejected = true,
     .message = kHighValues, .icon = MessageIcon::Exclamation},
    {.name = "DeductionsOverflowTheir32BitSum",
     .typed = {{25, "5000000000"}, {26, "2000000000"}, {27, "2000000000"}, {28, "0"}}, .rejected = true,
     .message = kHighValues, .icon = MessageIcon::Exclamation},
    // Mulla s. 117: the third is of what remains after funeral expenses and
    // debts. 18600 - 1000 - 5000 = 12600; its third 4200. Wills 5000 answered
    // No become 4200 and the net estate 12600 - 4200 = 8400; answered Yes they
    // stay 5000 and the net estate is 7600.
    {.name = "WillsAboveTheThirdOfTheSurplusAnsweredNo", .typed = {{28, "5000"}}, .answers = {MessageAnswer::No},
     .message = kWillsQuestion12600, .icon = MessageIcon::Exclamation, .netEstate = 8400, .netEstateBox = "8400",
     .willsBox = "4200"},
    {.name = "WillsAboveTheThirdOfTheSurplusAnsweredYes", .typed = {{28, "5000"}}, .answers = {MessageAnswer::Yes},
     .message = kWillsQuestion12600, .icon = MessageIcon::Exclamation, .netEstate = 7600, .netEstateBox = "7600",
     .willsBox = "5000"},
    {.name = "WillsOfExactlyTheThirdPassWithoutAQuestion", .typed = {{28, "4200"}}, .netEstate = 8400,
     .netEstateBox = "8400", .willsBox = "4200"},
    {.name = "WillsOneAboveTheThirdAreAsked", .typed = {{28, "4201"}}, .answers = {MessageAnswer::No},
     .message = kWillsQuestion12600, .icon = MessageIcon::Exclamation, .netEstate = 8400, .netEstateBox = "8400",
     .willsBox = "4200"},
    {.name = "NegativeWillsAcceptedGrowTheEstate", .typed = {{28, "-100"}}, .answers = {MessageAnswer::Yes},
     .message = kWillsQuestion12600, .icon = MessageIcon::Exclamation, .netEstate = 12700,
     .netEstateBox = "12700", .willsBox = "-100"},
    {.name = "FuneralEqualToTheEstatePasses", .typed = {{25, "1000"}, {27, "0"}, {28, "0"}}, .netEstate = 0,
     .netEstateBox = "0", .willsBox = "0"},
    {.name = "FuneralAboveTheEstateIsRejected", .typed = {{25, "1000"}, {26, "1001"}, {27, "0"}, {28, "0"}},
     .rejected = true, .message = "No estate wealth left for inheritance, after funerals.",
     .icon = MessageIcon::Information},
    {.name = "DebtsAboveTheEstateAreRejected", .typed = {{27, "18601"}}, .rejected = true,
     .message = "No estate wealth left for inheritance, after payment of debts.", .icon = MessageIcon::Information},
    // 15000 - 10000 - 10000 = -5000: nothing remains, so no third for wills.
    {.name = "NegativeNetEstateWarnsAndTurnsThePanesRed",
     .typed = {{25, "15000"}, {26, "10000"}, {27, "10000"}, {28, "0"}}, .message = kNegative,
     .icon = MessageIcon::Critical, .netEstate = -5000, .netEstateBox = "-5000", .willsBox = "0",
     .colour = PaneColour::Red},
    {.name = "WillsOfAnInsolventEstateAnsweredNoBecomeNothing",
     .typed = {{25, "15000"}, {26, "10000"}, {27, "10000"}, {28, "100"}}, .answers = {MessageAnswer::No},
     .message = kNegative, .icon = MessageIcon::Critical, .netEstate = -5000, .netEstateBox = "-5000",
     .willsBox = "0", .colour = PaneColour::Red},
    {.name = "NegativeGrossEstateIsRejected", .typed = {{25, "-1"}}, .rejected = true,
     .message = "No estate wealth for inheritance.", .icon = MessageIcon::Information},
    {.name = "FractionalGrossEstateIsKept", .typed = {{25, "18600.5"}}, .netEstate = 10000.5,
     .netEstateBox = "10001", .willsBox = "2600"},
};

// Each instantiated test is named after its row's name field, so failures point to a row.
INSTANTIATE_TEST_SUITE_P(Validation, ValidationExamples, ::testing::ValuesIn(kValidationCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Validation, TheWillsQuestionNamesTheSurplusAndTheThirdTaken)
{
    // 18601.5 with no funeral expenses or debts: the third is 6200.5, taken
    // as 6200 (half to even) when the answer is No.
    SessionFixture f;
    // With no funeral expenses or debts, the whole 18601.5 is the surplus. Its third, 6200.5,
    // becomes 6200 under half-to-even when the answer is No, leaving 18601.5 - 6200 = 12401.5.
    f.Type(HeirSlot::GrossEstate, "18601.5");
    f.Type(HeirSlot::FuneralExpenses, "0");
    f.Type(HeirSlot::Debts, "0");
    f.Type(HeirSlot::Wills, "7000");
    f.Dialogs.Answers.push_back(MessageAnswer::No);
    ValidateCase(f.Session);
    // ValidateCase reports no success of its own, so the wills question is the only message.
    ASSERT_EQ(f.Dialogs.Messages.size(), 1u);
    EXPECT_EQ(f.LastMessage(),
              "Check for the sum of Will(s), it must be positive but NOT more than one third of\r\n"
              "what remains after funeral expenses and debts (18601.5), that is 6200. Wills (Wasiyyat) more than "
              "33\xC2\xB9/ \xC2\xB3% is not valid.\r\n\r\n"
              "HOWEVER, if sum of Will(s) is more than one third, then state whether all the\r\n"
              "claimants agree to disburse the excess WILL?\r\n\r\n"
              "If you respond in NO, the program will take WILL equal to 1/3 of what remains, 6200.");
    EXPECT_EQ(f.Session.Case.Estate.Wills, 6200);
    EXPECT_DOUBLE_EQ(f.Session.Case.Estate.NetEstate, 12401.5);
}

// How people write numbers: what each box accepts, and the refusal of
// anything else, naming the box and showing what was typed.
struct TypedCase {
    // One row holds the slot typed into, the text, the gender index, and either the value the
    // field should take or the exact refusal text.
    const char* name;
    int slot;
    std::string typed;
    int gender = 0;
    double value = 0;          // the field's value when accepted
    std::string message = "";  // the refusal; empty: accepted
};

void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }

class TypedNumbers : public ::testing::TestWithParam<TypedCase> {};

// Maps a slot to the case-record field it fills. The spouse slot fills the husband or the wives
// count depending on GenderIndex, so a refused row in one gender cannot pass by filling the other
// field.
double FieldOf(const CaseSession& s, int slot)
{
    const EstateFigures& e = s.Case.Estate;
    const HeirCounts& h = s.Case.Heirs;
    switch (slot) {
    case HeirSlot::GrossEstate: return e.GrossEstate;
    case HeirSlot::FuneralExpenses: return e.FuneralExpenses;
    case HeirSlot::Debts: return e.Debts;
    case HeirSlot::Wills: return e.Wills;
    case HeirSlot::Spouse: return s.Boxes.GenderIndex == 1 ? h.Husband : h.Wives;
    case HeirSlot::Sons: return h.Sons;
    case HeirSlot::Mother: return h.Mother;
    case HeirSlot::UterineBrothers: return h.UterineBrothers;
    default: ADD_FAILURE() << "no field for slot " << slot; return 0;
    }
}

TEST_P(TypedNumbers, AreReadOrRefused)
{
    const TypedCase& c = GetParam();
    SessionFixture f;
    f.Session.Boxes.GenderIndex = c.gender;
    // Room for the large estates below without a wills question.
    if (c.slot != HeirSlot::Wills) f.Type(HeirSlot::Wills, "0");
    f.Type(c.slot, c.typed);
    ValidateCase(f.Session);
    if (c.message.empty()) {
        EXPECT_EQ(f.Session.InputErrorFlag, 0) << f.LastMessage();
        EXPECT_DOUBLE_EQ(FieldOf(f.Session, c.slot), c.value);
        EXPECT_EQ(f.Session.View.FocusSlot, std::nullopt);
        return;
    }
    EXPECT_EQ(f.Session.InputErrorFlag, -1);
    ASSERT_EQ(f.Dialogs.Messages.size(), 1u);
    EXPECT_EQ(f.LastMessage(), c.message);
    // An overflow keeps its Exclamation icon and leaves the focus alone. A range or format refusal
    // moves the focus to the box, using the Information icon for the estate boxes (GrossEstate
    // through Wills, which are contiguous slots) and Exclamation for the heir boxes.
    if (c.message == kHighValues) {  // the overflow's warning, the focus left alone
        EXPECT_EQ(f.Dialogs.Messages.back().Icon, MessageIcon::Exclamation);
        EXPECT_EQ(f.Session.View.FocusSlot, std::nullopt);
    } else {
        const bool estateBox = c.slot >= HeirSlot::GrossEstate && c.slot <= HeirSlot::Wills;
        EXPECT_EQ(f.Dialogs.Messages.back().Icon, estateBox ? MessageIcon::Information : MessageIcon::Exclamation);
        EXPECT_EQ(f.Session.View.FocusSlot, c.slot);
    }
    // A refusal neither rewrites the box nor computes anything, so the net estate box keeps its
    // starting "0".
    EXPECT_EQ(f.Session.Boxes.Text[c.slot], c.typed);  // the box keeps what was typed
    EXPECT_EQ(f.Session.Boxes.Text[HeirSlot::NetEstate], "0");  // nothing computed
}

// Builds the expected refusal for an estate box: the box label followed by the typed text in
// quotes. Long text is shown cut, which the LongTextIsShownCut row passes in already shortened.
std::string NotAnAmount(const std::string& box, const std::string& shown)
{
    return box + ": \"" + shown + "\" is not an amount. Write it in digits, for example 12,00,000 or 1,200,000.50.";
}

std::string NotAWholeNumber(const std::string& box, const std::string& shown)
{
    // Builds the expected refusal for an heir box, in the same label-then-quoted-text shape as
    // NotAnAmount.
    return box + ": \"" + shown + "\" is not a whole number. Write the number of heirs in digits, for example 3.";
}

// Slots 25 to 28 are the estate boxes, and they accept grouping, rupee prefixes, blanks, decimals,
// exponents and other digit scripts. Funeral expenses, debts and wills are then rounded half to
// even: 1,000.5 becomes 1000 and 2,501.5 becomes 2502. Heir boxes accept only signed whole digits.
// Fifty characters of text are shown as their first forty followed by "...".
const TypedCase kTypedCases[] = {
    // Estate boxes: grouping, rupees, blanks, decimals, other scripts.
    {.name = "IndianGrouping", .slot = 25, .typed = "12,00,000", .value = 1200000},
    {.name = "IndianGroupingOfSeven", .slot = 25, .typed = "12,34,567", .value = 1234567},
    {.name = "WesternGrouping", .slot = 25, .typed = "1,234,567", .value = 1234567},
    {.name = "RsDotAndBlank", .slot = 25, .typed = "Rs. 5,00,000", .value = 500000},
    {.name = "RsWithoutDot", .slot = 25, .typed = "Rs5000", .value = 5000},
    {.name = "RupeeSign", .slot = 25, .typed = "\xE2\x82\xB9 2,50,000", .value = 250000},
    {.name = "BlanksAndDecimals", .slot = 25, .typed = "  18,600.75\t", .value = 18600.75},
    {.name = "PlainWithExponent", .slot = 25, .typed = "1e5", .value = 100000},
    {.name = "ArabicIndicDigits", .slot = 25, .typed = "\xD9\xA1\xD9\xA2\xD9\xA0\xD9\xA0\xD9\xA0", .value = 12000},
    {.name = "ExtendedArabicIndicDigits", .slot = 25, .typed = "\xDB\xB1\xDB\xB2\xDB\xB0\xDB\xB0\xDB\xB0",
     .value = 12000},
    {.name = "DevanagariDigitsGrouped", .slot = 25,
     .typed = "\xE0\xA5\xA7\xE0\xA5\xA8,\xE0\xA5\xA6\xE0\xA5\xA6,\xE0\xA5\xA6\xE0\xA5\xA6\xE0\xA5\xA6",
     .value = 1200000},
    // Whole figures keep their rounding, half to even.
    {.name = "FuneralGroupedHalfToEven", .slot = 26, .typed = "1,000.5", .value = 1000},
    {.name = "DebtsGroupedHalfToEven", .slot = 27, .typed = "Rs 2,501.5", .value = 2502},
    {.name = "WillsInRupees", .slot = 28, .typed = "\xE2\x82\xB9" "2,600", .value = 2600},
    // Anything else is refused.
    {.name = "Letters", .slot = 25, .typed = "abc", .message = NotAnAmount("Gross Estate", "abc")},
    {.name = "NumberInWords", .slot = 25, .typed = "twelve lakh",
     .message = NotAnAmount("Gross Estate", "twelve lakh")},
    {.name = "TrailingLetters", .slot = 25, .typed = "12,00,000x", .message = NotAnAmount("Gross Estate", "12,00,000x")},
    {.name = "TwoDecimalPoints", .slot = 25, .typed = "1.200.5", .message = NotAnAmount("Gross Estate", "1.200.5")},
    {.name = "CommaNotBetweenGroups", .slot = 25, .typed = "1,2,3", .message = NotAnAmount("Gross Estate", "1,2,3")},
    {.name = "GroupOfFourAfterComma", .slot = 25, .typed = "1,2345", .message = NotAnAmount("Gross Estate", "1,2345")},
    {.name = "LeadingComma", .slot = 25, .typed = ",500", .message = NotAnAmount("Gross Estate", ",500")},
    {.name = "TrailingComma", .slot = 26, .typed = "500,", .message = NotAnAmount("Funeral exp.", "500,")},
    {.name = "DoubleComma", .slot = 27, .typed = "1,,000", .message = NotAnAmount("Debts", "1,,000")},
    {.name = "CommaAsDecimalPoint", .slot = 28, .typed = "2600,5", .message = NotAnAmount("Will(s)", "2600,5")},
    {.name = "BlankInsideTheNumber", .slot = 25, .typed = "12 00 000",
     .message = NotAnAmount("Gross Estate", "12 00 000")},
    {.name = "EmptyBox", .slot = 25, .typed = "", .message = NotAnAmount("Gross Estate", "")},
    {.name = "RupeesWithoutANumber", .slot = 25, .typed = "Rs.", .message = NotAnAmount("Gross Estate", "Rs.")},
    {.name = "Dollars", .slot = 25, .typed = "$500", .message = NotAnAmount("Gross Estate", "$500")},
    {.name = "InfinityInWords", .slot = 25, .typed = "Infinity", .message = NotAnAmount("Gross Estate", "Infinity")},
    {.name = "HexNumber", .slot = 25, .typed = "0x10", .message = NotAnAmount("Gross Estate", "0x10")},
    {.name = "LongTextIsShownCut", .slot = 25, .typed = std::string(50, 'x'),
     .message = NotAnAmount("Gross Estate", std::string(40, 'x') + "...")},
    // Heir boxes take whole numbers only, in any of the scripts.
    {.name = "CountWithBlanks", .slot = 2, .typed = " 3 ", .value = 3},
    {.name = "CountInArabicIndic", .slot = 2, .typed = "\xD9\xA3", .value = 3},
    {.name = "CountInDevanagari", .slot = 16, .typed = "\xE0\xA5\xA8", .value = 2},
    {.name = "CountInExtendedArabicIndic", .slot = 33, .typed = "\xDB\xB5", .value = 5},
    {.name = "CountInWords", .slot = 2, .typed = "three", .message = NotAWholeNumber("Sons", "three")},
    {.name = "CountWithAFraction", .slot = 2, .typed = "2.5", .message = NotAWholeNumber("Sons", "2.5")},
    {.name = "CountWithAnExponent", .slot = 16, .typed = "1e1", .message = NotAWholeNumber("Mother", "1e1")},
    {.name = "CountWithALetter", .slot = 33, .typed = "2x", .message = NotAWholeNumber("Uterine Brothers", "2x")},
    {.name = "CountGrouped", .slot = 2, .typed = "1,000", .message = NotAWholeNumber("Sons", "1,000")},
    {.name = "EmptyCount", .slot = 2, .typed = "", .message = NotAWholeNumber("Sons", "")},
    {.name = "WivesInWords", .slot = 1, .typed = "two", .message = NotAWholeNumber("Wives", "two")},
    {.name = "HusbandInWords", .slot = 1, .typed = "one", .gender = 1, .message = NotAWholeNumber("Husband", "one")},
    // Numbers too large to hold: the high values message.
    {.name = "EstateBeyondADouble", .slot = 25, .typed = "1e309", .message = kHighValues},
    {.name = "EstateOfAThousandDigits", .slot = 25, .typed = std::string(1000, '9'), .message = kHighValues},
    {.name = "FuneralBeyondADouble", .slot = 26, .typed = "-1e309", .message = kHighValues},
    {.name = "CountBeyond16Bits", .slot = 2, .typed = "40000", .message = kHighValues},
};

// Named like the other suite, with one test per row.
INSTANTIATE_TEST_SUITE_P(Validation, TypedNumbers, ::testing::ValuesIn(kTypedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every heir box at its limit is accepted, and one more is refused with the
// box's own message; only the spouse and sons boxes take the focus.
struct LimitCase {
    // One row holds the gender index, the heir slot, the largest count accepted, and the refusal
    // shown for one more than that.
    int gender;
    int slot;
    int limit;
    const char* message;
};

TEST(Validation, EveryHeirBoxAcceptsItsLimitAndRefusesOneMore)
{
    // Limits by slot: wives 4, husband 1, father 1, each descendant slot 100, the grandparent
    // slots 14 to 21 20 each, and each sibling slot 100.
    const LimitCase cases[] = {
        {0, 1, 4, "Check number of Wives."},
        {1, 1, 1, "Enter 1 or 0 against Husband's Status."},
        {0, 2, 100, "Check number of Sons, should be limited reasonably."},
        {0, 3, 100, "Check number of Daughters, should be limited reasonably."},
        {0, 4, 100, "Check number of grand Sons, should be limited reasonably."},
        {0, 5, 100, "Check number of grand daughters, should be limited reasonably."},
        {0, 6, 100, "Check number of great grand Sons, should be limited reasonably."},
        {0, 7, 100, "Check number of great grand daughters, should be limited reasonably."},
        {0, 13, 1, "For Father write 1 if alive, or 0 if dead."},
        {0, 14, 20, "Check number of grand Fathers, should be limited reasonably."},
        {0, 15, 20, "Check number of great grand Fathers, should be limited reasonably."},
        {0, 16, 20, "Check number of Mothers, should be limited reasonably."},
        {0, 17, 20, "Check number of grandmothers, should be limited reasonably."},
        {0, 18, 20, "Check number of great grandmothers, should be limited reasonably."},
        {0, 19, 20, "Check number of Father's mothers, should be limited reasonably."},
        {0, 20, 20, "Check number of grand Father's mothers, should be limited reasonably."},
        {0, 21, 20, "Check number of Father's grandmothers, should be limited reasonably."},
        {0, 22, 100, "Check number of full brothers, should be limited reasonably."},
        {0, 23, 100, "Check number of full sisters, should be limited reasonably."},
        {0, 30, 100, "Check number of consanguine sisters (Souteli/ Alati), should be limited reasonably."},
        {0, 31, 100, "Check number of consanguine brothers (Soutela/ Alati Bhai), should be limited reasonably."},
        {0, 32, 100, "Check number of Uterine sisters (Maa Shareek/ Akhyafi Bahan), should be limited reasonably."},
        {0, 33, 100,
         "Check number of Uterine Brothers (From same mother but different father), should be limited "
         "reasonably."},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot) + " gender " + std::to_string(c.gender));
        // Each row builds two separate fixtures, one at the limit and one just above it, so the
        // first validation's record cannot affect the second.
        SessionFixture atLimit;
        atLimit.Session.Boxes.GenderIndex = c.gender;
        atLimit.Type(c.slot, std::to_string(c.limit));
        ValidateCase(atLimit.Session);
        EXPECT_EQ(atLimit.Session.InputErrorFlag, 0) << atLimit.LastMessage();

        SessionFixture above;
        above.Session.Boxes.GenderIndex = c.gender;
        above.Type(c.slot, std::to_string(c.limit + 1));
        ValidateCase(above.Session);
        EXPECT_EQ(above.Session.InputErrorFlag, -1);
        ASSERT_EQ(above.Dialogs.Messages.size(), 1u);
        EXPECT_EQ(above.LastMessage(), c.message);
        EXPECT_EQ(above.Dialogs.Messages.back().Icon, MessageIcon::Exclamation);
        // Only refusals for the spouse and sons boxes set FocusSlot. The rest of these range
        // refusals leave it empty, unlike the format refusals of the TypedNumbers suite.
        const bool movesFocus = c.slot == HeirSlot::Spouse || c.slot == HeirSlot::Sons;
        EXPECT_EQ(above.Session.View.FocusSlot, movesFocus ? std::optional<int>(c.slot) : std::nullopt);
    }
}

TEST(Validation, AFieldThatFailsItsCheckStaysInTheRecord)
{
    SessionFixture f;
    f.Type(HeirSlot::Sons, "1");
    f.Type(HeirSlot::Father, "2");
    f.Type(HeirSlot::Mother, "1");
    // Boxes are read and checked in order, and the first failure stops the reading. Sons are
    // stored and the refused father count of 2 is stored too, but the mother's box, read later,
    // keeps its 0.
    ValidateCase(f.Session);
    EXPECT_EQ(f.Session.Case.Heirs.Sons, 1);
    EXPECT_EQ(f.Session.Case.Heirs.Father, 2);
    EXPECT_EQ(f.Session.Case.Heirs.Mother, 0);  // read after the failing box: not read
}

TEST(Validation, EveryCallCountsAlsoWhenItRejects)
{
    SessionFixture f;
    // The count rises on every call, including the second call here that rejects the father count
    // of 2. The caption is updated to match.
    ValidateCase(f.Session);
    f.Type(HeirSlot::Father, "2");
    ValidateCase(f.Session);
    EXPECT_EQ(f.Session.ExecutionCount, 2);
    EXPECT_EQ(f.Session.View.ExecutionCountCaption, "2");
}

TEST(Validation, TheExecutionCountSticksAtItsMaximum)
{
    SessionFixture f;
    // At the 32-bit maximum, adding one overflows, so each call refuses with the high-values
    // message and leaves the count unchanged.
    f.Session.ExecutionCount = 2147483647;
    for (int run = 0; run < 2; ++run) {
        // The flag is cleared before each call so that the -1 checked afterwards comes from that
        // call.
        f.Session.InputErrorFlag = 0;
        ValidateCase(f.Session);
        EXPECT_EQ(f.Session.InputErrorFlag, -1);
        EXPECT_EQ(f.Session.ExecutionCount, 2147483647);
        EXPECT_EQ(f.LastMessage(), kHighValues);
    }
}

TEST(Validation, SonsSonCopiesFollowOnlyWhenASonsDaughterIsPresent)
{
    SessionFixture f;
    // One granddaughter makes ValidateCase copy the grandson and great-grandson counts into
    // EqualSonsSons and LowerSonsSons, giving 2 and 3.
    f.Type(HeirSlot::GrandDaughters, "1");
    f.Type(HeirSlot::GrandSons, "2");
    f.Type(HeirSlot::GreatGrandSons, "3");
    ValidateCase(f.Session);
    EXPECT_EQ(f.Session.EqualSonsSons, 2);
    EXPECT_EQ(f.Session.LowerSonsSons, 3);

    // With no granddaughter and no great-granddaughter, no copy is made, so the newly typed 5 and
    // 6 do not replace the earlier 2 and 3.
    f.Type(HeirSlot::GrandDaughters, "0");
    f.Type(HeirSlot::GrandSons, "5");
    f.Type(HeirSlot::GreatGrandSons, "6");
    ValidateCase(f.Session);
    EXPECT_EQ(f.Session.EqualSonsSons, 2);
    EXPECT_EQ(f.Session.LowerSonsSons, 3);

    // A great-granddaughter alone triggers the copy as well, picking up 5 and 6.
    f.Type(HeirSlot::GreatGrandDaughters, "1");
    ValidateCase(f.Session);
    EXPECT_EQ(f.Session.EqualSonsSons, 5);
    EXPECT_EQ(f.Session.LowerSonsSons, 6);
}

TEST(Validation, ClassTwoTicksAreReadIntoTheRecordAndTheFlag)
{
    SessionFixture f;
    // Each ticked box becomes a 1 in ClassTwoResiduaryTicks at the same index. Any tick sets flag
    // 20 to -1, and with none ticked it returns to 0.
    f.Session.Boxes.Ticked[4] = true;
    f.Session.Boxes.Ticked[11] = true;
    ValidateCase(f.Session);
    EXPECT_EQ(f.Session.Case.ClassTwoResiduaryTicks[4], 1);
    EXPECT_EQ(f.Session.Case.ClassTwoResiduaryTicks[11], 1);
    EXPECT_EQ(f.Session.Case.ClassTwoResiduaryTicks[0], 0);
    EXPECT_EQ(f.Session.Flags.Values[20], -1);

    f.Session.Boxes.Ticked.fill(false);
    ValidateCase(f.Session);
    EXPECT_EQ(f.Session.Case.ClassTwoResiduaryTicks[4], 0);
    EXPECT_EQ(f.Session.Flags.Values[20], 0);
}

TEST(Validation, WhateverIsTypedEndsInAValueTheOldValueOrAMessage)
{
    // Sample texts cover empty input, letters, separators, exponents, overflow, negative zero,
    // underflow, other scripts, hex and tab padding. Each one is typed into every slot except the
    // name and the net estate, one at a time on a fresh fixture. Any input that ends in a refusal
    // must show at least one message.
    const std::string texts[] = {"", "letters", "-", "1,000", " 2.5 ", "1e3", "1e400", "-0", "40000",
                                 "\xD9\xA1\xD9\xA2", std::string(1000, '7'), std::string(1000, 'x'),
                                 "9999999999999999999999", "-1e-400", "0x10", "\t7\t"};
    for (int slot = 0; slot < HeirSlot::Count; ++slot) {
        if (slot == HeirSlot::DeceasedName || slot == HeirSlot::NetEstate) continue;
        for (const std::string& text : texts) {
            SessionFixture f;
            f.Type(slot, text);
            ValidateCase(f.Session);
            if (f.Session.InputErrorFlag == 0) continue;
            ASSERT_FALSE(f.Dialogs.Messages.empty()) << "slot " << slot << " text " << text.substr(0, 10);
        }
    }
}

}  // namespace
}  // namespace qismora
