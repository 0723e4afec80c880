// Case files with sections: heirs who died after the first deceased and
// before the division, one "[Name]" section each, in the order of death.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "case/case_file.h"
#include "support/bilal_family.h"

namespace qismora {
namespace {

using testing::kBilalFamily;
using testing::ReadSectionsText;

// kBilalFamily has a first case and one later section, for Bilal. The first case keeps its own
// values and the window defaults for keys it leaves out. Bilal's section gets only what it lists,
// plus his name as deceased.
TEST(CaseFileSections, ASectionHoldsTheLaterDeceasedsHeirsAndNoPropertyUnlessGiven)
{
    const CaseFileSections file = ReadSectionsText(kBilalFamily);
    ASSERT_TRUE(file.Ok) << file.Error;
    EXPECT_EQ(file.First.Text[HeirSlot::GrossEstate], "16000");
    EXPECT_EQ(file.First.Text[HeirSlot::FuneralExpenses], "1000");  // the case window's default
    EXPECT_EQ(file.First.Names[HeirSlot::Sons], (std::vector<std::string>{"Ahmed", "Bilal"}));
    // Only one later section.
    ASSERT_EQ(file.Later.size(), 1u);
    const LaterCase& bilal = file.Later[0];
    EXPECT_EQ(bilal.Name, "Bilal");
    EXPECT_EQ(bilal.Line, 8);
    // A section has no DeceasedName key of its own; the name in its header fills this box.
    EXPECT_EQ(bilal.Boxes.Text[HeirSlot::DeceasedName], "Bilal");
    // A section's money boxes read "0" when not given, not the window defaults (the first case's
    // FuneralExpenses is 1000).
    for (int slot : {HeirSlot::GrossEstate, HeirSlot::FuneralExpenses, HeirSlot::Debts, HeirSlot::Wills})
        EXPECT_EQ(bilal.Boxes.Text[slot], "0") << slot;
    EXPECT_EQ(bilal.Boxes.Text[HeirSlot::Spouse], "1");
    EXPECT_EQ(bilal.Boxes.Text[HeirSlot::Mother], "1");
    EXPECT_EQ(bilal.Boxes.Text[HeirSlot::FullBrothers], "1");
    EXPECT_EQ(bilal.Boxes.Text[HeirSlot::Sons], "0");
    EXPECT_EQ(bilal.Boxes.Names[HeirSlot::Mother], (std::vector<std::string>{"Amina"}));
}

// With no "[Name]" line, the sections reader gives the same boxes as ReadCaseFile on the same
// text, and no later cases; "1,000" stays as typed text.
TEST(CaseFileSections, AFileWithoutSectionsIsTheSingleCase)
{
    const std::string text = "Gender = Female\nHusband = 1\nHusbandNames = Yusuf\nMother = 1\nGrossEstate = 1,000\n";
    const CaseFileSections file = ReadSectionsText(text);
    std::istringstream in(text);
    const CaseFileResult single = ReadCaseFile(in);
    ASSERT_TRUE(file.Ok) << file.Error;
    ASSERT_TRUE(single.Ok) << single.Error;
    EXPECT_TRUE(file.Later.empty());
    EXPECT_EQ(file.First.Text, single.Boxes.Text);
    EXPECT_EQ(file.First.Names, single.Boxes.Names);
    EXPECT_EQ(file.First.GenderIndex, single.Boxes.GenderIndex);
}

// ReadCaseFile still treats a section header as a malformed "Key = value" line, so only the
// sections reader accepts sections.
TEST(CaseFileSections, TheSingleCaseReaderRefusesASectionAsBefore)
{
    std::istringstream in(kBilalFamily);
    const CaseFileResult single = ReadCaseFile(in);
    EXPECT_FALSE(single.Ok);
    EXPECT_EQ(single.Error, "line 8: expected 'Key = value', found '[Bilal]'");
}

// Each section's deceased must already be named as an heir: Hamid by the first case's SonsNames,
// Zainab by Hamid's DaughtersNames. The blanks inside "[ Zainab ]" are trimmed from the name.
TEST(CaseFileSections, TwoDeathsInTheOrderOfDeath)
{
    // Hamid died after his mother Khadija; his daughter Zainab after him.
    const CaseFileSections file = ReadSectionsText(
        "Gender = Female\nDeceasedName = Khadija\nHusband = 1\nHusbandNames = Ibrahim\nSons = 1\nSonsNames = Hamid\n"
        "[Hamid]\nDaughters = 1\nDaughtersNames = Zainab\nFather = 1\nFatherNames = Ibrahim\n"
        "[ Zainab ]\nGender = Female\nGrandFather = 1\nGrandFatherNames = Ibrahim\nGrossEstate = 500\n");
    ASSERT_TRUE(file.Ok) << file.Error;
    ASSERT_EQ(file.Later.size(), 2u);
    EXPECT_EQ(file.Later[0].Name, "Hamid");
    EXPECT_EQ(file.Later[0].Boxes.GenderIndex, 0);  // Male unless given, as in any case
    EXPECT_EQ(file.Later[1].Name, "Zainab");
    // Zainab's header is the twelfth line: six lines of the first case, then "[Hamid]" and four
    // more lines.
    EXPECT_EQ(file.Later[1].Line, 12);
    // Her section's own Gender = Female sets index 1; a section does not take its gender from the
    // first case.
    EXPECT_EQ(file.Later[1].Boxes.GenderIndex, 1);
    EXPECT_EQ(file.Later[1].Boxes.Text[HeirSlot::GrossEstate], "500");
}

// One refused file: Name labels the test instance, Text is the whole input, and Error is the exact
// expected message.
struct BadSections {
    const char* Name;
    std::string Text;
    std::string Error;
};

// gtest finds this PrintTo, so a failing instance prints its Name rather than the bytes of the
// struct.
void PrintTo(const BadSections& c, std::ostream* os) { *os << c.Name; }

class CaseFileSectionErrors : public ::testing::TestWithParam<BadSections> {};

TEST_P(CaseFileSectionErrors, NameTheSectionAndTheLine)
{
    // A refused file must also keep no later sections, so nothing from a partly read file is
    // returned.
    const CaseFileSections file = ReadSectionsText(GetParam().Text);
    EXPECT_FALSE(file.Ok);
    EXPECT_EQ(file.Error, GetParam().Error);
    EXPECT_TRUE(file.Later.empty());
}

const std::string kFirst = "Gender = Male\nWives = 1\nWivesNames = Amina\nSons = 2\nSonsNames = Ahmed; Bilal\n";

INSTANTIATE_TEST_SUITE_P(
    Refused, CaseFileSectionErrors,
    ::testing::Values(
        BadSections{"NoEarlierCaseNamesHim", kFirst + "[Karim]\nSons = 1\n",
                    "line 6: the section [Karim]: no earlier case names 'Karim'; name the heirs through "
                    "<CountKey>Names keys, as SonsNames = Ahmed; Bilal"},
        BadSections{"ACaptionIsNoName", "Sons = 2\n[Son 2]\nMother = 1\n",
                    "line 2: the section [Son 2]: no earlier case names 'Son 2'; name the heirs through "
                    "<CountKey>Names keys, as SonsNames = Ahmed; Bilal"},
        BadSections{"ASectionBeforeThePersonsOwnCase",
                    kFirst + "[Zaid]\nGrossEstate = 10\n[Bilal]\nSons = 1\nSonsNames = Zaid\n",
                    "line 6: the section [Zaid]: the section for 'Zaid' comes before the case that names him as an "
                    "heir (line 10, in the section [Bilal] at line 8); sections go in the order of death"},
        BadSections{"TheSameSectionTwice", kFirst + "[Bilal]\nMother = 1\n\n[Bilal]\nMother = 1\n",
                    "line 9: the section [Bilal]: 'Bilal' already has the section [Bilal] at line 6; a person dies "
                    "once"},
        BadSections{"ANameTwiceInTheFirstCase", "Sons = 2\nSonsNames = Ahmed\nDaughters = 1\nDaughtersNames = Ahmed\n",
                    "line 4: the name 'Ahmed' is given twice in the first case (also line 2); each person needs a "
                    "name of his own"},
        BadSections{"ANameTwiceInASection",
                    kFirst + "[Bilal]\nFullBrothers = 1\nFullBrothersNames = Ahmed\nSons = 2\nSonsNames = Ali; Ali\n",
                    "line 10: the section [Bilal]: the name 'Ali' is given twice in this case (also line 10); each "
                    "person needs a name of his own"},
        BadSections{"HisOwnHeir", kFirst + "[Bilal]\nFullBrothers = 2\nFullBrothersNames = Ahmed; Bilal\n",
                    "line 8: the section [Bilal]: 'Bilal' is the deceased of this section and cannot be his own heir"},
        BadSections{"AnHeirWhoDiedBefore",
                    kFirst + "[Bilal]\nFullBrothers = 1\nFullBrothersNames = Ahmed\n[Ahmed]\nFullBrothers = 1\n"
                             "FullBrothersNames = Bilal\n",
                    "line 11: the section [Ahmed]: 'Bilal' died before Ahmed (the section [Bilal] at line 6) and "
                    "cannot be his heir"},
        BadSections{"TheFirstDeceasedAsAnHeir",
                    "DeceasedName = Yusuf\n" + kFirst + "[Bilal]\nFather = 1\nFatherNames = Yusuf\n",
                    "line 9: the section [Bilal]: 'Yusuf' is the first deceased, who died before Bilal"},
        BadSections{"DeceasedNameInASection", kFirst + "[Bilal]\nDeceasedName = Bilal\n",
                    "line 7: the section [Bilal]: 'DeceasedName' does not belong in a section; the section's line "
                    "names its deceased"},
        BadSections{"AKeyErrorInASection", kFirst + "[Bilal]\nMother = 1\nUncles = 2\n",
                    "line 8: the section [Bilal]: unknown key 'Uncles'"},
        BadSections{"ASpouseKeyAgainstTheSectionsGender", kFirst + "[Bilal]\nGender = Female\nWives = 1\n",
                    "line 8: the section [Bilal]: the key 'Wives' does not fit a female deceased (use Husband)"},
        BadSections{"MoreNamesThanTheCountInASection", kFirst + "[Bilal]\nSons = 1\nSonsNames = Ali; Umar\n",
                    "line 8: the section [Bilal]: 'SonsNames' gives 2 names, more than Sons = 1"},
        BadSections{"ASectionWithoutAName", kFirst + "[ ]\nMother = 1\n",
                    "line 6: a section needs the name of the heir who died, found '[ ]'"},
        BadSections{"AnUnclosedSectionLine", kFirst + "[Bilal\nMother = 1\n",
                    "line 6: a section starts with a line '[Name]', found '[Bilal'"},
        // An error of an earlier line comes before the syntax error.
        BadSections{"AnEarlierErrorFirst", kFirst + "[Bilal]\nMother = 1\nMother = 1\n[Ahmed\n",
                    "line 8: the key 'Mother' is repeated"},
        BadSections{"TheFirstCasesOwnErrors", "Gender = Neuter\n[Bilal]\n",
                    "line 1: Gender must be Male or Female, found 'Neuter'"}));

TEST(CaseFileSections, WrittenSectionsReadBackTheSame)
{
    // The appended lines go on in Bilal's section, the last one in kBilalFamily, and then add an
    // [Ahmed] section. Ahmed's DaughtersNames keeps an empty first name.
    const CaseFileSections file = ReadSectionsText(
        kBilalFamily + "GrossEstate = Rs 5,000.50\nDebts = 100\nClassTwo = 0\n\n[Ahmed]\nGender = Male\n"
                       "Daughters = 2\nDaughtersNames = ; Maryam\nFather = 0\n");
    ASSERT_TRUE(file.Ok) << file.Error;
    ASSERT_EQ(file.Later.size(), 2u);
    const std::string written = WriteCaseFileSections(file);
    // No DeceasedName key appears after "[Bilal]" in the written text, because a section would
    // refuse it on reading.
    EXPECT_EQ(written.find("DeceasedName", written.find("[Bilal]")), std::string::npos);
    const CaseFileSections again = ReadSectionsText(written);
    ASSERT_TRUE(again.Ok) << again.Error << "\n" << written;
    EXPECT_EQ(again.First.Text, file.First.Text);
    EXPECT_EQ(again.First.Names, file.First.Names);
    ASSERT_EQ(again.Later.size(), file.Later.size());
    // Every later case must read back with the same name, texts, names, gender and ticks, in the
    // same order.
    for (std::size_t k = 0; k < file.Later.size(); ++k) {
        SCOPED_TRACE(file.Later[k].Name);
        EXPECT_EQ(again.Later[k].Name, file.Later[k].Name);
        EXPECT_EQ(again.Later[k].Boxes.Text, file.Later[k].Boxes.Text);
        EXPECT_EQ(again.Later[k].Boxes.Names, file.Later[k].Boxes.Names);
        EXPECT_EQ(again.Later[k].Boxes.GenderIndex, file.Later[k].Boxes.GenderIndex);
        EXPECT_EQ(again.Later[k].Boxes.Ticked, file.Later[k].Boxes.Ticked);
    }
    // Bilal's GrossEstate and his ClassTwo = 0 tick came from the appended lines and must survive
    // the round trip.
    EXPECT_EQ(again.Later[0].Boxes.Text[HeirSlot::GrossEstate], "Rs 5,000.50");
    EXPECT_TRUE(again.Later[0].Boxes.Ticked[0]);
}

// The reader refuses control characters, C0, DEL and C1 alike; the writer
// gives each a blank, so that a name pasted with one still reads back.
TEST(CaseFileSections, ControlCharactersAreWrittenAsBlanks)
{
    CaseFileSections file = ReadSectionsText(kBilalFamily);
    ASSERT_TRUE(file.Ok) << file.Error;
    // The first case must still name Bilal as an heir, or his section would be refused on reading.
    file.First.Names[HeirSlot::Sons] = {"Ahmed", "Bilal"};
    file.First.Names[HeirSlot::Spouse] = {"Ami\xC2\x85na\x7F"};
    file.Later[0].Boxes.Names[HeirSlot::Spouse] = {"Sa\x1Bra"};
    const CaseFileSections again = ReadSectionsText(WriteCaseFileSections(file));
    ASSERT_TRUE(again.Ok) << again.Error;
    // The control character in the middle becomes a blank. The trailing one's blank is trimmed off
    // like any edge blank of a name, so "Ami na" remains.
    EXPECT_EQ(again.First.Names[HeirSlot::Spouse], (std::vector<std::string>{"Ami na"}));
    ASSERT_EQ(again.Later.size(), 1u);
    EXPECT_EQ(again.Later[0].Boxes.Names[HeirSlot::Spouse], (std::vector<std::string>{"Sa ra"}));
}

TEST(CaseFileSections, TheFileReaderNamesThePath)
{
    // A random number in the file name keeps runs that share a temp folder apart.
    std::random_device seed;
    const std::filesystem::path path =
        std::filesystem::path(::testing::TempDir()) / ("qismora-sections-" + std::to_string(seed()) + ".ini");
    {
        std::ofstream out(path, std::ios::binary);
        out << kFirst << "[Karim]\n";
    }
    const CaseFileSections bad = ReadCaseFileSectionsPath(path);
    // The path reader puts the path in front of the same message the text reader gives.
    EXPECT_EQ(bad.Error, path.string() + ": line 6: the section [Karim]: no earlier case names 'Karim'; name the heirs "
                                         "through <CountKey>Names keys, as SonsNames = Ahmed; Bilal");
    {
        std::ofstream out(path, std::ios::binary);
        out << kBilalFamily;
    }
    const CaseFileSections good = ReadCaseFileSectionsPath(path);
    EXPECT_TRUE(good.Ok) << good.Error;
    EXPECT_EQ(good.Later.size(), 1u);
    std::filesystem::remove(path);

    // A folder is refused before anything is read; only the wording is checked, since the temp
    // path differs by system.
    const CaseFileSections folder = ReadCaseFileSectionsPath(::testing::TempDir());
    EXPECT_NE(folder.Error.find("is a folder, not a case file"), std::string::npos) << folder.Error;
}

}  // namespace
}  // namespace qismora
