#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "case/case_file.h"

namespace qismora {
namespace {

CaseFileResult Read(const std::string& text)
{
    std::istringstream in(text);
    return ReadCaseFile(in);
}

TEST(CaseFile, MissingKeysKeepTheCaseWindowDefaults)
{
    const CaseFileResult result = Read("# nothing set\n\n");
    ASSERT_TRUE(result.Ok) << result.Error;
    EXPECT_EQ(result.Boxes.Text[HeirSlot::GrossEstate], "18600");
    EXPECT_EQ(result.Boxes.Text[HeirSlot::DeceasedName], "DEZADUZE");
    EXPECT_EQ(result.Boxes.Text[HeirSlot::Sons], "0");
    EXPECT_EQ(result.Boxes.GenderIndex, 0);
}

TEST(CaseFile, EveryKeyFillsItsBox)
{
    const CaseFileResult result = Read(
        "Gender = Female\r\nDeceasedName = Amina Begum\nGrossEstate = 12000\nFuneralExpenses=0\n"
        "Debts = 0\nWills = 0\nHusband = 1\nSons=abc\nMother = 1\nFathersGrandMother = 2\n"
        "UterineBrothers = 3\nClassTwo = 5, 0,11\n");
    ASSERT_TRUE(result.Ok) << result.Error;
    EXPECT_EQ(result.Boxes.GenderIndex, 1);
    EXPECT_EQ(result.Boxes.Text[HeirSlot::DeceasedName], "Amina Begum");
    EXPECT_EQ(result.Boxes.Text[HeirSlot::FuneralExpenses], "0");
    EXPECT_EQ(result.Boxes.Text[HeirSlot::Spouse], "1");
    EXPECT_EQ(result.Boxes.Text[HeirSlot::Sons], "abc");  // validated later, like a typed box
    EXPECT_EQ(result.Boxes.Text[HeirSlot::FathersGrandMother], "2");
    EXPECT_EQ(result.Boxes.Text[HeirSlot::UterineBrothers], "3");
    EXPECT_TRUE(result.Boxes.Ticked[0]);
    EXPECT_TRUE(result.Boxes.Ticked[5]);
    EXPECT_TRUE(result.Boxes.Ticked[11]);
    EXPECT_FALSE(result.Boxes.Ticked[1]);
}

TEST(CaseFile, ErrorsNameTheLineAndTheKey)
{
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"Sons = 1\nNephews = 2\n", "line 2: unknown key 'Nephews'"},
        {"Sons = 1\n\nSons = 2\n", "line 3: the key 'Sons' is repeated"},
        {"Sons 1\n", "line 1: expected 'Key = value', found 'Sons 1'"},
        {"= 1\n", "line 1: missing key before '='"},
        {"Gender = male\n", "line 1: Gender must be Male or Female, found 'male'"},
        {"ClassTwo = 12\n", "line 1: ClassTwo must list box indexes 0 to 11 separated by commas, found '12'"},
        {"ClassTwo = 1,,2\n", "line 1: ClassTwo must list box indexes 0 to 11 separated by commas, found '1,,2'"},
        {"Husband = 1\n", "line 1: the key 'Husband' does not fit a male deceased (use Wives, or Gender = Female)"},
        {"Wives = 1\nGender = Female\n", "line 1: the key 'Wives' does not fit a female deceased (use Husband)"},
        {"Gender = Female\nHusband = 1\nWives = 1\n",
         "line 3: both Wives and Husband are given; only one spouse key fits the gender"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const CaseFileResult result = Read(c.text);
        EXPECT_FALSE(result.Ok);
        EXPECT_EQ(result.Error, c.error);
    }
}

}  // namespace
}  // namespace qismora
