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

const std::string kNegative =
    "NET ESTATE IS NEGATIVE, THE PROGRAM WILL GIVE PROPRTIONATE\r\nNEGATIVE SHARES TO COMPENSATE FOR THE DEFICIT.";

void PrintTo(const ValidationCase& c, std::ostream* os) { *os << c.name; }

class ValidationExamples : public ::testing::TestWithParam<ValidationCase> {};

TEST_P(ValidationExamples, ReadCheckAndComputeTheNetEstate)
{
    const ValidationCase& c = GetParam();
    SessionFixture f;
    f.Session.Boxes.GenderIndex = c.gender;
    for (const auto& [slot, text] : c.typed) f.Type(slot, text);
    for (MessageAnswer a : c.answers) f.Dialogs.Answers.push_back(a);

    ValidateCase(f.Session);

    EXPECT_EQ(f.Session.InputErrorFlag, c.rejected ? -1 : 0);
    EXPECT_EQ(f.LastMessage(), c.message);
    if (!c.message.empty()) {
        EXPECT_EQ(f.Dialogs.Messages.back().Icon, c.icon);
    }
    EXPECT_EQ(f.Session.View.FocusSlot, c.focus);
    if (!c.rejected) {
        EXPECT_DOUBLE_EQ(f.Session.Case.Estate.NetEstate, c.netEstate);
        EXPECT_EQ(f.Session.Boxes.Text[HeirSlot::NetEstate], c.netEstateBox);
        EXPECT_EQ(f.Session.Boxes.Text[HeirSlot::Wills], c.willsBox);
        EXPECT_EQ(f.Session.View.Colour, c.colour);
    }
}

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
     .message = HighValuesMessage, .icon = MessageIcon::Exclamation},
    {.name = "HugeExponentOverflows", .typed = {{25, "1e400"}}, .rejected = true,
     .message = HighValuesMessage, .icon = MessageIcon::Exclamation},
    {.name = "FuneralFigureBeyond32Bits", .typed = {{26, "3000000000"}}, .rejected = true,
     .message = HighValuesMessage, .icon = MessageIcon::Exclamation},
    {.name = "DeductionsOverflowTheir32BitSum",
     .typed = {{25, "5000000000"}, {26, "2000000000"}, {27, "2000000000"}, {28, "0"}}, .rejected = true,
     .message = HighValuesMessage, .icon = MessageIcon::Exclamation},
    {.name = "WillsAboveOneThirdAnsweredNo", .typed = {{28, "6201"}}, .answers = {MessageAnswer::No},
     .message = WillsQuestionText(18600), .icon = MessageIcon::Exclamation, .netEstate = 6400,
     .netEstateBox = "6400", .willsBox = "6200"},
    {.name = "WillsAboveOneThirdAnsweredYes", .typed = {{28, "6201"}}, .answers = {MessageAnswer::Yes},
     .message = WillsQuestionText(18600), .icon = MessageIcon::Exclamation, .netEstate = 6399,
     .netEstateBox = "6399", .willsBox = "6201"},
    {.name = "NegativeWillsAcceptedGrowTheEstate", .typed = {{28, "-100"}}, .answers = {MessageAnswer::Yes},
     .message = WillsQuestionText(18600), .icon = MessageIcon::Exclamation, .netEstate = 12700,
     .netEstateBox = "12700", .willsBox = "-100"},
    {.name = "FuneralEqualToTheEstatePasses", .typed = {{25, "1000"}, {27, "0"}, {28, "0"}}, .netEstate = 0,
     .netEstateBox = "0", .willsBox = "0"},
    {.name = "FuneralAboveTheEstateIsRejected", .typed = {{25, "1000"}, {26, "1001"}, {27, "0"}, {28, "0"}},
     .rejected = true, .message = "No estate wealth left for inheritance, after funerals.",
     .icon = MessageIcon::Information},
    {.name = "DebtsAboveTheEstateAreRejected", .typed = {{27, "18601"}}, .rejected = true,
     .message = "No estate wealth left for inheritance, after payment of debts.", .icon = MessageIcon::Information},
    {.name = "NegativeNetEstateWarnsAndTurnsThePanesRed",
     .typed = {{25, "15000"}, {26, "10000"}, {27, "10000"}, {28, "0"}}, .message = kNegative,
     .icon = MessageIcon::Critical, .netEstate = -5000, .netEstateBox = "-5000", .willsBox = "0",
     .colour = PaneColour::Red},
    {.name = "NegativeGrossEstateIsRejected", .typed = {{25, "-1"}}, .rejected = true,
     .message = "No estate wealth for inheritance.", .icon = MessageIcon::Information},
    {.name = "FractionalGrossEstateIsKept", .typed = {{25, "18600.5"}}, .netEstate = 10000.5,
     .netEstateBox = "10001", .willsBox = "2600"},
};

INSTANTIATE_TEST_SUITE_P(Validation, ValidationExamples, ::testing::ValuesIn(kValidationCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Validation, WillsQuestionHasItsExactText)
{
    EXPECT_EQ(WillsQuestionText(18600.5),
              "Check for the sum of Will(s), it must be positive but NOT more than one third of\r\n"
              "the gross estate (18600.5). Wills (Wasiyyat) more than 33\xC2\xB9/ \xC2\xB3% is not valid.\r\n\r\n"
              "HOWEVER, if sum of Will(s) is more than one third, then state whether all the\r\n"
              "claimants agree to disburse the excess WILL?\r\n\r\n"
              "If you respond in NO, the program will take WILL equal to 1/3 of gross estate.");
}

TEST(Validation, HeirCountsRoundHalfToEven)
{
    SessionFixture f;
    f.Type(HeirSlot::Sons, "2.5");
    f.Type(HeirSlot::Daughters, "3.5");
    ValidateCase(f.Session);
    EXPECT_EQ(f.Session.Case.Heirs.Sons, 2);
    EXPECT_EQ(f.Session.Case.Heirs.Daughters, 4);
}

TEST(Validation, ABoxThatIsNotANumberKeepsTheEarlierValue)
{
    SessionFixture f;
    f.Type(HeirSlot::Sons, "3");
    f.Type(HeirSlot::GrossEstate, "30000");
    ValidateCase(f.Session);
    for (const char* text : {"", "abc", "-", " ", "1,,0"}) {
        f.Type(HeirSlot::Sons, text);
        f.Type(HeirSlot::GrossEstate, text);
        ValidateCase(f.Session);
        EXPECT_EQ(f.Session.InputErrorFlag, 0) << text;
        EXPECT_EQ(f.Session.Case.Heirs.Sons, 3) << text;
        EXPECT_DOUBLE_EQ(f.Session.Case.Estate.GrossEstate, 30000) << text;
        EXPECT_EQ(f.Session.Boxes.Text[HeirSlot::Sons], text);  // the box keeps its text
    }
}

TEST(Validation, AFieldThatFailsItsCheckStaysInTheRecord)
{
    SessionFixture f;
    f.Type(HeirSlot::Sons, "1");
    f.Type(HeirSlot::Father, "2");
    f.Type(HeirSlot::Mother, "1");
    ValidateCase(f.Session);
    EXPECT_EQ(f.Session.Case.Heirs.Sons, 1);
    EXPECT_EQ(f.Session.Case.Heirs.Father, 2);
    EXPECT_EQ(f.Session.Case.Heirs.Mother, 0);  // read after the failing box: not read
}

TEST(Validation, EveryCallCountsAlsoWhenItRejects)
{
    SessionFixture f;
    ValidateCase(f.Session);
    f.Type(HeirSlot::Father, "2");
    ValidateCase(f.Session);
    EXPECT_EQ(f.Session.ExecutionCount, 2);
    EXPECT_EQ(f.Session.View.ExecutionCountCaption, "2");
}

TEST(Validation, TheExecutionCountSticksAtItsMaximum)
{
    SessionFixture f;
    f.Session.ExecutionCount = 2147483647;
    for (int run = 0; run < 2; ++run) {
        f.Session.InputErrorFlag = 0;
        ValidateCase(f.Session);
        EXPECT_EQ(f.Session.InputErrorFlag, -1);
        EXPECT_EQ(f.Session.ExecutionCount, 2147483647);
        EXPECT_EQ(f.LastMessage(), HighValuesMessage);
    }
}

TEST(Validation, SonsSonCopiesFollowOnlyWhenASonsDaughterIsPresent)
{
    SessionFixture f;
    f.Type(HeirSlot::GrandDaughters, "1");
    f.Type(HeirSlot::GrandSons, "2");
    f.Type(HeirSlot::GreatGrandSons, "3");
    ValidateCase(f.Session);
    EXPECT_EQ(f.Session.EqualSonsSons, 2);
    EXPECT_EQ(f.Session.LowerSonsSons, 3);

    f.Type(HeirSlot::GrandDaughters, "0");
    f.Type(HeirSlot::GrandSons, "5");
    f.Type(HeirSlot::GreatGrandSons, "6");
    ValidateCase(f.Session);
    EXPECT_EQ(f.Session.EqualSonsSons, 2);
    EXPECT_EQ(f.Session.LowerSonsSons, 3);

    f.Type(HeirSlot::GreatGrandDaughters, "1");
    ValidateCase(f.Session);
    EXPECT_EQ(f.Session.EqualSonsSons, 5);
    EXPECT_EQ(f.Session.LowerSonsSons, 6);
}

TEST(Validation, ClassTwoTicksAreReadIntoTheRecordAndTheFlag)
{
    SessionFixture f;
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
