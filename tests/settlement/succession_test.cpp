// Successive deaths (munasakha), worked by hand. The method is that of
// al-Sirajiyya's chapter on munasakha and of Mulla's Principles of
// Mahomedan Law: divide the first estate among the heirs alive at the first
// death; then each heir who died before the division has his own estate,
// his share of the first (and of any earlier) estate plus what he owned,
// divided among his own heirs as at his death. Shares are from Mulla's
// tables: a wife 1/8 beside a child, 1/4 without; a husband 1/4 beside a
// child; a mother 1/3 where there is no child and not more than one
// brother or sister; a true grandmother 1/6; the father and the true
// grandfather 1/6 beside a child and the residue after the sharers; sons,
// and full brothers where there is no child or father, take the residue.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <ostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "case/case_file.h"
#include "case/flow.h"
#include "case/session.h"
#include "case/validation.h"
#include "settlement/succession.h"
#include "support/bilal_family.h"
#include "support/fake_dialogs.h"

namespace qismora {
namespace {

using settlement::SuccessionResult;

using testing::kBilalFamily;
using testing::ReadSectionsText;

const std::string kNoDeductions = "FuneralExpenses = 0\nDebts = 0\nWills = 0\n";

struct LaterFigures {
    std::string Deceased, Inherited, NetEstate;
};
struct PersonTotal {
    std::string Name, Amount;
};

struct ChainCase {
    const char* Name;
    std::string File;
    std::deque<MessageAnswer> Answers;  // to the wills questions, in order
    std::string FirstNet;
    std::vector<LaterFigures> Later;
    std::vector<PersonTotal> Final;
    std::string Total;
    int Questions = 0;  // wills questions asked
};

void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.Name; }

class SuccessionCases : public ::testing::TestWithParam<ChainCase> {};

TEST_P(SuccessionCases, GiveExactFinalAmounts)
{
    const ChainCase& c = GetParam();
    const CaseFileSections file = ReadSectionsText(c.File);
    ASSERT_TRUE(file.Ok) << file.Error;
    testing::FakeDialogs dialogs;
    dialogs.Answers = c.Answers;
    const SuccessionResult r = settlement::ComputeSuccession(file, dialogs);
    ASSERT_TRUE(r.Ok) << r.Error;
    EXPECT_EQ(r.RefusedCase, -1);
    EXPECT_EQ(r.First.NetEstate, c.FirstNet);
    EXPECT_EQ(r.First.Inherited, "0.00");
    ASSERT_EQ(r.Later.size(), c.Later.size());
    for (std::size_t k = 0; k < c.Later.size(); ++k) {
        SCOPED_TRACE(c.Later[k].Deceased);
        EXPECT_EQ(r.Later[k].Deceased, c.Later[k].Deceased);
        EXPECT_EQ(r.Later[k].Inherited, c.Later[k].Inherited);
        EXPECT_EQ(r.Later[k].NetEstate, c.Later[k].NetEstate);
        EXPECT_EQ(r.Later[k].CaseSettlement.NetEstate, c.Later[k].NetEstate);
    }
    ASSERT_EQ(r.Final.size(), c.Final.size());
    for (std::size_t i = 0; i < c.Final.size(); ++i) {
        EXPECT_EQ(r.Final[i].Name, c.Final[i].Name);
        EXPECT_EQ(r.Final[i].Amount, c.Final[i].Amount) << c.Final[i].Name;
    }
    EXPECT_EQ(r.Total, c.Total);
    int questions = 0;
    for (const testing::RecordedMessage& m : dialogs.Messages) questions += m.Buttons == MessageButtons::YesNo;
    EXPECT_EQ(questions, c.Questions);
}

INSTANTIATE_TEST_SUITE_P(
    HandWorked, SuccessionCases,
    ::testing::Values(
        // The family's file. First case: 16000 - 1000 - 5000 - 2600 = 7400
        // (the wills are within a third of 10000). Amina 1/8 = 925; the sons
        // 7/8 = 6475, 3237.50 each.
        // Bilal (a son who leaves his widow, his mother and his brother):
        // 3237.50 = 323750 paise; Sara 1/4 = 80937.5, Amina 1/3 =
        // 107916.67, Ahmed the residue 5/12 = 134895.83. Floors 80937,
        // 107916, 134895 leave 2 paise, to the largest remainders: Ahmed
        // (.83), Amina (.67). Sara 809.37, Amina 1079.17, Ahmed 1348.96.
        // Final: Amina 925 + 1079.17 = 2004.17, Ahmed 3237.50 + 1348.96 =
        // 4586.46, Sara 809.37; together 7400.
        ChainCase{"TheIssuesExample", kBilalFamily, {}, "7400.00", {{"Bilal", "3237.50", "3237.50"}},
                  {{"Amina", "2004.17"}, {"Ahmed", "4586.46"}, {"Sara", "809.37"}}, "7400.00"},
        // The same family without deductions: Amina 2000, Ahmed and Bilal
        // 7000 each. Bilal's 7000: Sara 1750, Amina 2333.33 1/3, Ahmed
        // 2916.66 2/3; the paisa left goes to Ahmed. Final: Amina 4333.33,
        // Ahmed 9916.67, Sara 1750.
        ChainCase{"ASonLeavesHisWidowHisMotherAndHisBrother",
                  "Gender = Male\nGrossEstate = 16000\n" + kNoDeductions +
                      "Wives = 1\nWivesNames = Amina\nSons = 2\nSonsNames = Ahmed; Bilal\n"
                      "[Bilal]\nWives = 1\nWivesNames = Sara\nMother = 1\nMotherNames = Amina\nFullBrothers = 1\n"
                      "FullBrothersNames = Ahmed\n",
                  {}, "16000.00", {{"Bilal", "7000.00", "7000.00"}},
                  {{"Amina", "4333.33"}, {"Ahmed", "9916.67"}, {"Sara", "1750.00"}}, "16000.00"},
        // Two deaths in a row. Khadija leaves her husband Ibrahim (1/4 beside
        // a child) and her son Hamid (3/4): of 10001, 2500.25 and 7500.75.
        // Hamid, a widower, leaves his daughter Zainab (1/2) and his father
        // Ibrahim (1/6 and the residue 1/3): 750075 paise, 375037.5 each;
        // the paisa left goes to the first of the equal remainders in table
        // order, the daughter: Zainab 3750.38, Ibrahim 3750.37.
        // Zainab, his granddaughter, unmarried, dies leaving her paternal
        // grandfather Ibrahim and her maternal grandmother Ruqayya (her
        // mother had died before her): the grandmother 1/6 (the grandfather
        // does not exclude a maternal grandmother), the grandfather in the
        // father's place 1/6 and the residue, 5/6. 375038 paise: 62506.33
        // and 312531.67; the paisa left to the grandfather: Ruqayya 625.06,
        // Ibrahim 3125.32. Final: Ibrahim 2500.25 + 3750.37 + 3125.32 =
        // 9375.94, Ruqayya 625.06; together 10001.
        ChainCase{"AGranddaughterAfterHerFather",
                  "Gender = Female\nDeceasedName = Khadija\nGrossEstate = 10001\n" + kNoDeductions +
                      "Husband = 1\nHusbandNames = Ibrahim\nSons = 1\nSonsNames = Hamid\n"
                      "[Hamid]\nGender = Male\nDaughters = 1\nDaughtersNames = Zainab\nFather = 1\n"
                      "FatherNames = Ibrahim\n"
                      "[Zainab]\nGender = Female\nGrandFather = 1\nGrandFatherNames = Ibrahim\nMothersMother = 1\n"
                      "MothersMotherNames = Ruqayya\n",
                  {}, "10001.00", {{"Hamid", "7500.75", "7500.75"}, {"Zainab", "3750.38", "3750.38"}},
                  {{"Ibrahim", "9375.94"}, {"Ruqayya", "625.06"}}, "10001.00"},
        // Bilal owned 5000 himself, with funeral expenses 500 and debts 1500,
        // and left wills of 4000. His estate: 7000 inherited + 5000 = 12000;
        // after funeral and debts 10000 remain, whose third is 3333.33: the
        // wills exceed it and the question is asked. No: the wills become
        // 3333 and the net 6667. Sara 1/4 = 1666.75, Amina 1/3 = 2222.33 1/3,
        // Ahmed 5/12 = 2777.91 2/3, the paisa left to Ahmed. Final: Amina
        // 2000 + 2222.33 = 4222.33, Ahmed 7000 + 2777.92 = 9777.92, Sara
        // 1666.75; together 16000 + (5000 - 500 - 1500 - 3333) = 15667.
        ChainCase{"HisOwnPropertyDebtsAndWillsLimitedToTheThird",
                  "Gender = Male\nGrossEstate = 16000\n" + kNoDeductions +
                      "Wives = 1\nWivesNames = Amina\nSons = 2\nSonsNames = Ahmed; Bilal\n"
                      "[Bilal]\nGrossEstate = 5000\nFuneralExpenses = 500\nDebts = 1500\nWills = 4000\n"
                      "Wives = 1\nWivesNames = Sara\nMother = 1\nMotherNames = Amina\nFullBrothers = 1\n"
                      "FullBrothersNames = Ahmed\n",
                  {MessageAnswer::No}, "16000.00", {{"Bilal", "7000.00", "6667.00"}},
                  {{"Amina", "4222.33"}, {"Ahmed", "9777.92"}, {"Sara", "1666.75"}}, "15667.00", 1},
        // The same, the heirs agreeing to the wills: net 12000 - 6000 = 6000;
        // Sara 1500, Amina 2000, Ahmed 2500. Final: Amina 4000, Ahmed 9500,
        // Sara 1500; together 16000 + (5000 - 500 - 1500 - 4000) = 15000.
        ChainCase{"HisOwnPropertyDebtsAndWillsTheHeirsAgreeTo",
                  "Gender = Male\nGrossEstate = 16000\n" + kNoDeductions +
                      "Wives = 1\nWivesNames = Amina\nSons = 2\nSonsNames = Ahmed; Bilal\n"
                      "[Bilal]\nGrossEstate = 5,000\nFuneralExpenses = 500\nDebts = 1500\nWills = 4000\n"
                      "Wives = 1\nWivesNames = Sara\nMother = 1\nMotherNames = Amina\nFullBrothers = 1\n"
                      "FullBrothersNames = Ahmed\n",
                  {MessageAnswer::Yes}, "16000.00", {{"Bilal", "7000.00", "6000.00"}},
                  {{"Amina", "4000.00"}, {"Ahmed", "9500.00"}, {"Sara", "1500.00"}}, "15000.00", 1},
        // Bilal's funeral expenses and debts (4000 each, within his estate
        // of 7000 one by one) overwhelm it together: his net estate is
        // -1000, his heirs inherit nothing, and what he inherited goes to
        // his creditors. Final: Amina 2000, Ahmed 7000, Sara 0; together
        // 16000 - 7000 = 9000.
        ChainCase{"HisDebtsOverwhelmHisEstate",
                  "Gender = Male\nGrossEstate = 16000\n" + kNoDeductions +
                      "Wives = 1\nWivesNames = Amina\nSons = 2\nSonsNames = Ahmed; Bilal\n"
                      "[Bilal]\nFuneralExpenses = 4000\nDebts = 4000\nWives = 1\nWivesNames = Sara\nMother = 1\n"
                      "MotherNames = Amina\nFullBrothers = 1\nFullBrothersNames = Ahmed\n",
                  {}, "16000.00", {{"Bilal", "7000.00", "0.00"}},
                  {{"Amina", "2000.00"}, {"Ahmed", "7000.00"}, {"Sara", "0.00"}}, "9000.00"},
        // Persons without names are never merged: the second son stays
        // "Son 2" of the first case, and Bilal's unnamed widow and brother are
        // "Wife 1 of Bilal" and "Full brother 1 of Bilal". Figures as in the
        // case without deductions: 2000 + 2333.33, 7000, 1750, 2916.67.
        ChainCase{"UnnamedPersonsKeepTheirCaseInTheirName",
                  "Gender = Male\nGrossEstate = 16000\n" + kNoDeductions +
                      "Wives = 1\nWivesNames = Amina\nSons = 2\nSonsNames = Bilal\n"
                      "[Bilal]\nWives = 1\nMother = 1\nMotherNames = Amina\nFullBrothers = 1\n",
                  {}, "16000.00", {{"Bilal", "7000.00", "7000.00"}},
                  {{"Amina", "4333.33"}, {"Son 2", "7000.00"}, {"Wife 1 of Bilal", "1750.00"},
                   {"Full brother 1 of Bilal", "2916.67"}},
                  "16000.00"},
        // A brother excluded by the son inherits nothing, but he owned 300:
        // his widow Hafsa 1/8 = 37.50 and his son Umar 262.50. Final: Ahmed
        // 1000 (all of the first estate), Hafsa, Umar; together 1300.
        ChainCase{"AnExcludedHeirWithPropertyOfHisOwn",
                  "Gender = Male\nGrossEstate = 1000\n" + kNoDeductions +
                      "Sons = 1\nSonsNames = Ahmed\nFullBrothers = 1\nFullBrothersNames = Bilal\n"
                      "[Bilal]\nGrossEstate = 300\nWives = 1\nWivesNames = Hafsa\nSons = 1\nSonsNames = Umar\n",
                  {}, "1000.00", {{"Bilal", "0.00", "300.00"}},
                  {{"Ahmed", "1000.00"}, {"Hafsa", "37.50"}, {"Umar", "262.50"}}, "1300.00"}));

TEST(Succession, EachCaseHasItsOwnExactSettlement)
{
    testing::FakeDialogs dialogs;
    const SuccessionResult r = settlement::ComputeSuccession(ReadSectionsText(kBilalFamily), dialogs);
    ASSERT_TRUE(r.Ok) << r.Error;
    ASSERT_EQ(r.Later.size(), 1u);
    const settlement::Settlement& bilal = r.Later[0].CaseSettlement;
    ASSERT_EQ(bilal.Rows.size(), 3u);
    const std::vector<std::vector<std::string>> rows = {
        {"Wives", "1/4", "809.37", "Sara"}, {"Mother", "1/3", "1079.17", "Amina"}, {"FullBrothers", "5/12", "1348.96", "Ahmed"}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(bilal.Rows[i].Heir, rows[i][0]);
        EXPECT_EQ(bilal.Rows[i].Share, rows[i][1]);
        EXPECT_EQ(bilal.Rows[i].Amount, rows[i][2]);
        ASSERT_EQ(bilal.Rows[i].Persons.size(), 1u);
        EXPECT_EQ(bilal.Rows[i].Persons[0].Name, rows[i][3]);
    }
    // Bilal is not in the final table: what he inherited went on to his heirs.
    for (const settlement::FinalShare& f : r.Final) EXPECT_NE(f.Name, "Bilal");
    EXPECT_EQ(r.First.CaseSettlement.Rows[1].Persons[1].Name, "Bilal");
    EXPECT_EQ(r.First.CaseSettlement.Rows[1].Persons[1].Amount, "3237.50");
}

struct RefusedChain {
    const char* Name;
    std::string File;
    std::string Error;
    int RefusedCase;
};

void PrintTo(const RefusedChain& c, std::ostream* os) { *os << c.Name; }

class SuccessionErrors : public ::testing::TestWithParam<RefusedChain> {};

TEST_P(SuccessionErrors, NameTheCaseAndComputeNothing)
{
    const CaseFileSections file = ReadSectionsText(GetParam().File);
    ASSERT_TRUE(file.Ok) << file.Error;
    testing::FakeDialogs dialogs;
    const SuccessionResult r = settlement::ComputeSuccession(file, dialogs);
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Error, GetParam().Error);
    EXPECT_EQ(r.RefusedCase, GetParam().RefusedCase);
    // Nothing half-computed.
    EXPECT_TRUE(r.First.CaseSettlement.Rows.empty());
    EXPECT_TRUE(r.Later.empty());
    EXPECT_TRUE(r.Final.empty());
    EXPECT_TRUE(r.Total.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Refused, SuccessionErrors,
    ::testing::Values(
        RefusedChain{"InheritsNothingAndOwnsNothing",
                     "GrossEstate = 1000\n" + kNoDeductions +
                         "Sons = 1\nSonsNames = Ahmed\nFullBrothers = 1\nFullBrothersNames = Bilal\n"
                         "[Bilal]\nWives = 1\nWivesNames = Hafsa\n",
                     "line 9: the section [Bilal]: Bilal inherits nothing in the earlier cases and owns nothing", -1},
        RefusedChain{"ALaterCaseRefusedByValidation",
                     "GrossEstate = 1000\n" + kNoDeductions + "Sons = 2\nSonsNames = Ahmed; Bilal\n[Bilal]\nWives = 5\n",
                     "line 7: the section [Bilal]: Check number of Wives.", 1},
        RefusedChain{"HisDebtsBeyondHisWholeEstate",
                     "GrossEstate = 1000\n" + kNoDeductions +
                         "Sons = 2\nSonsNames = Ahmed; Bilal\n[Bilal]\nDebts = 600\nFullBrothers = 1\n",
                     "line 7: the section [Bilal]: No estate wealth left for inheritance, after payment of debts.", 1},
        RefusedChain{"TheFirstCaseRefused", "Sons = 101\nSonsNames = Ahmed\n[Ahmed]\nMother = 1\n",
                     "the first case: Check number of Sons, should be limited reasonably.", 0},
        RefusedChain{"ATypedNameThatIsAnotherPersonsCaption",
                     "GrossEstate = 1000\n" + kNoDeductions + "Sons = 2\nSonsNames = ; Son 1\n[Son 1]\nMother = 1\n",
                     "the first case: two persons are shown as 'Son 1'; give each person a name of his own", -1},
        // A grandmother's name is shown only when every grandmother counted
        // inherits; the father's mother is excluded by the father here, so
        // the maternal grandmother is "True grandmother 1".
        RefusedChain{"ANameTheSettlementDoesNotShow",
                     "GrossEstate = 1000\n" + kNoDeductions +
                         "Father = 1\nMothersMother = 1\nMothersMotherNames = Ruqayya\nFathersMother = 1\n"
                         "[Ruqayya]\nFullBrothers = 1\n",
                     "line 9: the section [Ruqayya]: no earlier case shows 'Ruqayya' among its heirs; name the heirs "
                     "through <CountKey>Names keys, as SonsNames = Ahmed; Bilal",
                     -1}));

// The case window's road: its own validated session as the first case, and
// later cases without lines.
TEST(Succession, FromAValidatedSessionOfTheWindow)
{
    testing::FakeDialogs dialogs;
    CaseSession first(dialogs);
    LoadCaseWindow(first);
    const CaseFileSections file = ReadSectionsText(
        "Gender = Male\nGrossEstate = 16000\n" + kNoDeductions +
        "Wives = 1\nWivesNames = Amina\nSons = 2\nSonsNames = Ahmed; Bilal\n"
        "[Bilal]\nWives = 1\nWivesNames = Sara\nMother = 1\nMotherNames = Amina\nFullBrothers = 1\n"
        "FullBrothersNames = Ahmed\n");
    ASSERT_TRUE(file.Ok) << file.Error;
    first.Boxes = file.First;
    ValidateCase(first);
    ASSERT_EQ(first.InputErrorFlag, 0);

    std::vector<LaterCase> later = file.Later;
    later[0].Line = 0;
    const SuccessionResult r = settlement::ComputeSuccession(first, later, dialogs);
    ASSERT_TRUE(r.Ok) << r.Error;
    ASSERT_EQ(r.Final.size(), 3u);
    EXPECT_EQ(r.Final[0].Amount, "4333.33");
    EXPECT_EQ(r.Final[1].Amount, "9916.67");
    EXPECT_EQ(r.Final[2].Amount, "1750.00");

    later[0].Name = "Zaid";
    const SuccessionResult unknown = settlement::ComputeSuccession(first, later, dialogs);
    EXPECT_EQ(unknown.Error, "the section [Zaid]: no earlier case shows 'Zaid' among its heirs; name the heirs through "
                             "<CountKey>Names keys, as SonsNames = Ahmed; Bilal");
    later[0].Name = "Bilal";
    later.push_back(later[0]);
    const SuccessionResult twice = settlement::ComputeSuccession(first, later, dialogs);
    EXPECT_EQ(twice.Error, "the section [Bilal]: 'Bilal' has an earlier section; a person dies once");

    // Ahmed dies after Bilal; Bilal cannot be among his heirs, nor Ahmed himself.
    LaterCase ahmed{"Ahmed", 0, later[0].Boxes};
    ahmed.Boxes.Names[HeirSlot::FullBrothers] = {"Bilal"};
    later = {file.Later[0], ahmed};
    EXPECT_EQ(settlement::ComputeSuccession(first, later, dialogs).Error,
              "the section [Ahmed]: 'Bilal' died before Ahmed and cannot be his heir");
    later[1].Boxes.Names[HeirSlot::FullBrothers] = {"Ahmed"};
    EXPECT_EQ(settlement::ComputeSuccession(first, later, dialogs).Error,
              "the section [Ahmed]: 'Ahmed' is the deceased of this section and cannot be his own heir");
}

// Property: over generated chains of deaths, the final totals add up to the
// first net estate and each later deceased's own net property, each later
// estate is exactly what its deceased received before, and merging by name
// loses nothing (every named person's total is the sum of his amounts, every
// unnamed person is there with his amount).
TEST(SuccessionProperties, TotalsAddUpAndMergingLosesNothing)
{
    std::mt19937 random(20261212);
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const auto rupees = [](long paise) {
        std::string cents = std::to_string(paise % 100);
        return std::to_string(paise / 100) + "." + (cents.size() < 2 ? "0" : "") + cents;
    };
    struct Kind {
        const char* Key;
        int Most;
    };
    const Kind kinds[] = {{"Sons", 3}, {"Daughters", 3}, {"Father", 1}, {"Mother", 1}, {"FullBrothers", 2},
                          {"FullSisters", 2}, {"GrandSons", 2}};
    int chains = 0;
    for (int round = 0; round < 150; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fresh = 0;
        std::vector<std::set<std::string>> typed;  // the names each case gives
        std::set<std::string> dead;
        std::vector<std::string> living;            // named so far, not dead
        std::vector<long> ownNet;                   // each later case's own net property, in paise
        std::vector<std::string> deceasedOrder;

        // One case's heir keys; names drawn fresh or from the living family.
        const auto heirs = [&](bool female, const std::string& self, bool first) {
            std::string text = std::string("Gender = ") + (female ? "Female" : "Male") + "\n";
            std::set<std::string> names;
            int persons = 0;
            const auto addKind = [&](const std::string& key, int count) {
                if (count == 0) return;
                text += key + " = " + std::to_string(count) + "\n";
                std::string list;
                for (int i = 0; i < count; ++i) {
                    std::string name;
                    if (pick(0, 4) == 0) {
                        name = "";  // unnamed
                    } else if (!first && !living.empty() && pick(0, 2) == 0) {
                        name = living[static_cast<std::size_t>(pick(0, static_cast<int>(living.size()) - 1))];
                        if (name == self || names.count(name)) name = "";
                    } else {
                        name = "P" + std::to_string(++fresh);
                    }
                    if (!name.empty()) names.insert(name);
                    list += (i == 0 ? "" : "; ") + name;
                }
                text += key + "Names = " + list + "\n";
                persons += count;
            };
            addKind(female ? "Husband" : "Wives", pick(0, female ? 1 : 2));
            for (const Kind& k : kinds) addKind(k.Key, pick(0, 2) == 0 ? pick(1, k.Most) : 0);
            if (persons == 0) addKind("Sons", 1);
            typed.push_back(names);
            for (const std::string& n : names)
                if (std::find(living.begin(), living.end(), n) == living.end()) living.push_back(n);
            return text;
        };

        const long firstGross = pick(100, 10000000);
        std::string file = heirs(pick(0, 1) == 1, "", true) + "GrossEstate = " + rupees(firstGross) + "\n" + kNoDeductions;
        const int deaths = pick(1, 3);
        for (int d = 0; d < deaths && !living.empty(); ++d) {
            const std::string who = living[static_cast<std::size_t>(pick(0, static_cast<int>(living.size()) - 1))];
            living.erase(std::find(living.begin(), living.end(), who));
            const long gross = pick(1, 500000);  // he always owns something
            const long funeral = pick(0, 2) == 0 ? pick(0, static_cast<int>(gross / 3)) : 0;
            const long debts = pick(0, 2) == 0 ? pick(0, static_cast<int>(gross / 3)) : 0;
            ownNet.push_back(gross - funeral - debts);
            deceasedOrder.push_back(who);
            file += "[" + who + "]\n" + heirs(pick(0, 1) == 1, who, false) + "GrossEstate = " + rupees(gross) +
                    "\nFuneralExpenses = " + rupees(funeral) + "\nDebts = " + rupees(debts) + "\n";
            dead.insert(who);
        }

        const CaseFileSections read = ReadSectionsText(file);
        ASSERT_TRUE(read.Ok) << read.Error << "\n" << file;
        testing::FakeDialogs dialogs;
        const SuccessionResult r = settlement::ComputeSuccession(read, dialogs);
        // A case the law cannot divide (no heir takes anything, say) is
        // refused as a whole; the others must hold every property.
        if (!r.Ok) {
            EXPECT_TRUE(r.Final.empty());
            continue;
        }
        ++chains;
        ASSERT_EQ(r.Later.size(), deceasedOrder.size()) << file;

        const auto paiseOf = [](const std::string& amount) {
            std::string digits;
            for (char c : amount)
                if (c != '.') digits += c;
            return std::stol(digits);
        };
        // The amounts of each case, by typed name and unnamed.
        std::map<std::string, long> named;
        std::multiset<std::pair<std::string, long>> expected;
        long expectedTotal = paiseOf(r.First.NetEstate);
        for (std::size_t c = 0; c <= r.Later.size(); ++c) {
            const settlement::SuccessionCase& sc = c == 0 ? r.First : r.Later[c - 1];
            if (c > 0) {
                // His estate is what he received before, and his own.
                EXPECT_EQ(paiseOf(sc.Inherited), named[sc.Deceased]) << sc.Deceased << "\n" << file;
                EXPECT_EQ(paiseOf(sc.NetEstate), paiseOf(sc.Inherited) + ownNet[c - 1]) << file;
                expectedTotal += ownNet[c - 1];
            }
            long rows = 0;
            for (const settlement::Row& row : sc.CaseSettlement.Rows) {
                rows += paiseOf(row.Amount);
                if (row.Persons.empty() && paiseOf(row.Amount) != 0)
                    expected.insert({row.Heir + (c == 0 ? "" : " of " + sc.Deceased), paiseOf(row.Amount)});
                for (const settlement::Person& p : row.Persons) {
                    if (typed[c].count(p.Name))
                        named[p.Name] += paiseOf(p.Amount);
                    else
                        expected.insert({p.Name + (c == 0 ? "" : " of " + sc.Deceased), paiseOf(p.Amount)});
                }
            }
            EXPECT_EQ(rows, paiseOf(sc.NetEstate));
        }
        for (const auto& [name, paise] : named)
            if (!dead.count(name)) expected.insert({name, paise});

        std::multiset<std::pair<std::string, long>> got;
        long sum = 0;
        for (const settlement::FinalShare& f : r.Final) {
            got.insert({f.Name, paiseOf(f.Amount)});
            sum += paiseOf(f.Amount);
            EXPECT_FALSE(f.Named && dead.count(f.Name)) << f.Name;
        }
        EXPECT_EQ(got, expected) << file;
        EXPECT_EQ(sum, paiseOf(r.Total));
        EXPECT_EQ(sum, expectedTotal) << file;
    }
    EXPECT_GT(chains, 100);
}

}  // namespace
}  // namespace qismora
