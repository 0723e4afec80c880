// Settlements of cases worked by hand (Mulla's Principles of Mahomedan Law,
// the Sirajiyya): exact shares of the net estate, paise, names.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "settlement_fixture.h"

namespace qismora {
namespace {

using testing::RowOf;
using testing::SettlementFixture;

struct ExpectedRow {
    std::string Heir;
    int Count;
    std::string Share;
    std::string Amount;
    std::vector<std::string> Persons;  // each person's amount, in order
    std::string ExcludedBy = {};
};

struct SettledCase {
    const char* Name;
    bool Female;
    std::vector<std::pair<int, int>> Heirs;
    std::vector<std::string> Estate;  // gross, funeral, debts, wills
    std::string NetEstate;
    std::vector<ExpectedRow> Rows;
    int TickedClassTwo = -1;
};

void PrintTo(const SettledCase& c, std::ostream* os) { *os << c.Name; }

class SettledCaseTest : public ::testing::TestWithParam<SettledCase> {};

TEST_P(SettledCaseTest, GivesEveryRowItsExactShareAndPaise)
{
    const SettledCase& c = GetParam();
    for (bool withDataFolder : {true, false}) {
        SCOPED_TRACE(withDataFolder ? "the case's own run" : "the settlement's own run");
        SettlementFixture f;
        if (c.Female) f.Female();
        for (const auto& [slot, count] : c.Heirs) f.Heir(slot, count);
        f.Estate(c.Estate[0], c.Estate[1], c.Estate[2], c.Estate[3]);
        if (c.TickedClassTwo >= 0) f.Session.Boxes.Ticked[c.TickedClassTwo] = true;

        const settlement::Settlement s = f.Settle(withDataFolder);
        EXPECT_EQ(s.NetEstate, c.NetEstate);
        EXPECT_FALSE(s.Insolvent);
        ASSERT_EQ(s.Rows.size(), c.Rows.size());
        for (std::size_t i = 0; i < c.Rows.size(); ++i) {
            const ExpectedRow& want = c.Rows[i];
            const settlement::Row& got = s.Rows[i];
            SCOPED_TRACE(want.Heir);
            EXPECT_EQ(got.Heir, want.Heir);
            EXPECT_EQ(got.Count, want.Count);
            EXPECT_EQ(got.Share, want.Share);
            EXPECT_EQ(got.Amount, want.Amount);
            EXPECT_EQ(got.ExcludedBy, want.ExcludedBy);
            ASSERT_EQ(got.Persons.size(), want.Persons.size());
            for (std::size_t p = 0; p < want.Persons.size(); ++p) EXPECT_EQ(got.Persons[p].Amount, want.Persons[p]);
        }
    }
}

using S = std::vector<std::string>;

INSTANTIATE_TEST_SUITE_P(
    HandWorked, SettledCaseTest,
    ::testing::Values(
        // 'Aul: husband 1/4, two daughters 2/3, mother 1/6 make 13/12; each is
        // reduced to twelve thirteenths: 3/13, 8/13, 2/13 of 13000.
        SettledCase{"AulOfHusbandDaughtersAndMother", true,
                    {{HeirSlot::Spouse, 1}, {HeirSlot::Daughters, 2}, {HeirSlot::Mother, 1}},
                    {"13000", "0", "0", "0"}, "13000.00",
                    {{"Husband", 1, "3/13", "3000.00", {"3000.00"}},
                     {"Daughters", 2, "8/13", "8000.00", {"4000.00", "4000.00"}},
                     {"Mother", 1, "2/13", "2000.00", {"2000.00"}}}},
        // Radd with a spouse: the husband keeps 1/4; daughter 1/2 and mother
        // 1/6 (3:1) take the other 3/4: 9/16 and 3/16 of 12000.
        SettledCase{"RaddBesideAHusband", true,
                    {{HeirSlot::Spouse, 1}, {HeirSlot::Daughters, 1}, {HeirSlot::Mother, 1}},
                    {"12000", "0", "0", "0"}, "12000.00",
                    {{"Husband", 1, "1/4", "3000.00", {"3000.00"}},
                     {"Daughters", 1, "9/16", "6750.00", {"6750.00"}},
                     {"Mother", 1, "3/16", "2250.00", {"2250.00"}}}},
        // Three sons take everything: 100050 paise, 33350 each.
        SettledCase{"ThreeSonsOnPaise", false, {{HeirSlot::Sons, 3}}, {"1000.50", "0", "0", "0"}, "1000.50",
                    {{"Sons", 3, "1/1", "1000.50", {"333.50", "333.50", "333.50"}}}},
        // Figures as people write them are read as validation reads them:
        // Rs 12,00,000.75 less 1,000 is 1199000.75; 119900075 paise among
        // three sons is 39966691 each and two paise over, to the first two.
        SettledCase{"GroupedFiguresWithTheRupeeMark", false, {{HeirSlot::Sons, 3}},
                    {"Rs 12,00,000.75", "1,000", "0", "0"}, "1199000.75",
                    {{"Sons", 3, "1/1", "1199000.75", {"399666.92", "399666.92", "399666.91"}}}},
        // Three daughters take 2/3 and the rest by Radd: all of 9999 paise,
        // 3333 each.
        SettledCase{"ThreeDaughtersAfterOnePaisaOfFuneral", false, {{HeirSlot::Daughters, 3}},
                    {"100", "0.01", "0", "0"}, "99.99",
                    {{"Daughters", 3, "1/1", "99.99", {"33.33", "33.33", "33.33"}}}},
        // Husband 1/2, mother a third of the rest (1/6), father the residue
        // (1/3), of 10^12 paise: 500000000000, 166666666666 2/3 and
        // 333333333333 1/3; the paisa left goes to the largest remainder, the
        // mother's.
        SettledCase{"TenThousandMillionBesideHusbandAndParents", true,
                    {{HeirSlot::Spouse, 1}, {HeirSlot::Father, 1}, {HeirSlot::Mother, 1}},
                    {"10000000000", "0", "0", "0"}, "10000000000.00",
                    {{"Husband", 1, "1/2", "5000000000.00", {"5000000000.00"}},
                     {"Father", 1, "1/3", "3333333333.33", {"3333333333.33"}},
                     {"Mother", 1, "1/6", "1666666666.67", {"1666666666.67"}}}},
        // Wife 1/8, three sons 7/8 of 10000 paise: 8750 among three sons is
        // 2916 2/3 each; the two paise left go to the first two sons.
        SettledCase{"SonsDifferByAPaisa", false, {{HeirSlot::Spouse, 1}, {HeirSlot::Sons, 3}},
                    {"100", "0", "0", "0"}, "100.00",
                    {{"Wives", 1, "1/8", "12.50", {"12.50"}},
                     {"Sons", 3, "7/8", "87.50", {"29.17", "29.17", "29.16"}}}},
        // Mother and father 1/6 each, two sons and three daughters the other
        // 2/3 at 2:1 (8/21 and 6/21), of 10 paise: floors 3, 2, 1, 1 with
        // remainders 17/21, 18/21, 2/3, 2/3; the three paise left go to the
        // daughters, the sons, and the father before the mother (equal
        // remainders in table order).
        SettledCase{"LargestRemainderWithTiesInTableOrder", false,
                    {{HeirSlot::Sons, 2}, {HeirSlot::Daughters, 3}, {HeirSlot::Father, 1}, {HeirSlot::Mother, 1}},
                    {"0.10", "0", "0", "0"}, "0.10",
                    {{"Sons", 2, "8/21", "0.04", {"0.02", "0.02"}},
                     {"Daughters", 3, "2/7", "0.03", {"0.01", "0.01", "0.01"}},
                     {"Father", 1, "1/6", "0.02", {"0.02"}},
                     {"Mother", 1, "1/6", "0.01", {"0.01"}}}},
        // A son shuts out the son's son and the full brother: wife 1/8, son 7/8.
        SettledCase{"ExcludedBySons", false,
                    {{HeirSlot::Spouse, 1}, {HeirSlot::Sons, 1}, {HeirSlot::GrandSons, 2}, {HeirSlot::FullBrothers, 1}},
                    {"8000", "0", "0", "0"}, "8000.00",
                    {{"Wives", 1, "1/8", "1000.00", {"1000.00"}},
                     {"Sons", 1, "7/8", "7000.00", {"7000.00"}},
                     {"GrandSons", 2, "0/1", "0.00", {"0.00", "0.00"}, "excluded by Sons"},
                     {"FullBrothers", 1, "0/1", "0.00", {"0.00"}, "excluded by Sons"}}},
        // The mother shuts out every true grandmother (Sirajiyya: the mother
        // excludes all grandmothers); they are listed, as excluded. Mother
        // 1/3 (no child, fewer than two siblings), father the rest, 2/3.
        SettledCase{"GrandmothersAllExcludedByTheMother", false,
                    {{HeirSlot::Mother, 1}, {HeirSlot::Father, 1}, {HeirSlot::MothersMother, 1},
                     {HeirSlot::FathersMother, 1}},
                    {"6000", "0", "0", "0"}, "6000.00",
                    {{"Father", 1, "2/3", "4000.00", {"4000.00"}},
                     {"Mother", 1, "1/3", "2000.00", {"2000.00"}},
                     {"TrueGrandmothers", 2, "0/1", "0.00", {"0.00", "0.00"}, "excluded by Mother"}}},
        // A full sister beside no daughter does not shut out the consanguine
        // kin: husband 1/2 and full sister 1/2 leave the consanguine brother
        // and his sister, residuaries together, nothing. Beside a daughter
        // the full sister is herself a residuary and shuts them out.
        SettledCase{"ConsanguineKinLeftNothingBesideAFullSister", true,
                    {{HeirSlot::Spouse, 1}, {HeirSlot::FullSisters, 1}, {HeirSlot::ConsanguineSisters, 1},
                     {HeirSlot::ConsanguineBrothers, 1}},
                    {"2520", "0", "0", "0"}, "2520.00",
                    {{"Husband", 1, "1/2", "1260.00", {"1260.00"}},
                     {"FullSisters", 1, "1/2", "1260.00", {"1260.00"}},
                     {"ConsanguineSisters", 1, "0/1", "0.00", {"0.00"}, "nothing left after the sharers"},
                     {"ConsanguineBrothers", 1, "0/1", "0.00", {"0.00"}, "nothing left after the sharers"}}},
        SettledCase{"ConsanguineKinShutOutByAFullSisterBesideADaughter", false,
                    {{HeirSlot::Daughters, 1}, {HeirSlot::FullSisters, 1}, {HeirSlot::ConsanguineSisters, 1},
                     {HeirSlot::ConsanguineBrothers, 1}},
                    {"3000", "0", "0", "0"}, "3000.00",
                    {{"Daughters", 1, "1/2", "1500.00", {"1500.00"}},
                     {"FullSisters", 1, "1/2", "1500.00", {"1500.00"}},
                     {"ConsanguineSisters", 1, "0/1", "0.00", {"0.00"}, "excluded by FullSisters"},
                     {"ConsanguineBrothers", 1, "0/1", "0.00", {"0.00"}, "excluded by FullSisters"}}},
        // The Himariyya case of the Sirajiyya, as the Hanafis decide it:
        // husband 1/2, mother 1/6, two uterine brothers 1/3 leave the full
        // brother, a residuary, nothing.
        SettledCase{"NothingLeftForTheFullBrother", true,
                    {{HeirSlot::Spouse, 1}, {HeirSlot::Mother, 1}, {HeirSlot::UterineBrothers, 2},
                     {HeirSlot::FullBrothers, 1}},
                    {"12000", "0", "0", "0"}, "12000.00",
                    {{"Husband", 1, "1/2", "6000.00", {"6000.00"}},
                     {"Mother", 1, "1/6", "2000.00", {"2000.00"}},
                     {"FullBrothers", 1, "0/1", "0.00", {"0.00"}, "nothing left after the sharers"},
                     {"UterineBrothers", 2, "1/3", "4000.00", {"2000.00", "2000.00"}}}},
        // A wife alone: 1/4, and no sharer to return the rest to; it goes to
        // the distant kindred.
        SettledCase{"WifeAndDistantKindred", false, {{HeirSlot::Spouse, 1}}, {"10000", "0", "0", "0"}, "10000.00",
                    {{"Wives", 1, "1/4", "2500.00", {"2500.00"}}, {"DistantKindred", 0, "3/4", "7500.00", {}}}},
        // A wife and a brother's son (class-II residuary): 1/4 and 3/4.
        SettledCase{"WifeAndBrothersSon", false, {{HeirSlot::Spouse, 1}}, {"10000", "0", "0", "0"}, "10000.00",
                    {{"Wives", 1, "1/4", "2500.00", {"2500.00"}}, {"BROTHER's SON", 0, "3/4", "7500.00", {}}}, 0},
        // Half a paisa goes to the even paisa: 10000.5 paise to 10000,
        // 10001.5 to 10002.
        SettledCase{"NetEstateRoundsHalfToEven", false, {{HeirSlot::Sons, 1}}, {"100.005", "0", "0", "0"}, "100.00",
                    {{"Sons", 1, "1/1", "100.00", {"100.00"}}}},
        // 10^30 rupees is 10^32 paise, beyond 64 bits: three sons take a
        // third each, 10^32 = 3 x 33...3 (32 threes) + 1, the paisa left to
        // the first son.
        SettledCase{"BeyondSixtyFourBits", false, {{HeirSlot::Sons, 3}}, {"1e30", "0", "0", "0"},
                    "1000000000000000000000000000000.00",
                    {{"Sons", 3, "1/1", "1000000000000000000000000000000.00",
                      {"333333333333333333333333333333.34", "333333333333333333333333333333.33",
                       "333333333333333333333333333333.33"}}}},
        SettledCase{"NetEstateRoundsHalfUpToEven", false, {{HeirSlot::Sons, 1}}, {"100.015", "0", "0", "0"},
                    "100.02", {{"Sons", 1, "1/1", "100.02", {"100.02"}}}}));

TEST(SettlementNames, TypedNamesComeFirstAndTheRestAreNumbered)
{
    SettlementFixture f;
    f.Heir(HeirSlot::Spouse, 2);
    f.Heir(HeirSlot::Sons, 3);
    f.Session.Boxes.Names[HeirSlot::Sons] = {"Ahmed", " Bilal "};
    f.Session.Boxes.Names[HeirSlot::Spouse] = {"Amina"};
    const settlement::Settlement s = f.Settle();

    const settlement::Row& wives = RowOf(s, "Wives");
    ASSERT_EQ(wives.Persons.size(), 2u);
    EXPECT_EQ(wives.Persons[0].Name, "Amina");
    EXPECT_EQ(wives.Persons[1].Name, "Wife 2");
    // Two wives share 1/8: 1/16 each, 625.00 of 10000.
    EXPECT_EQ(wives.Persons[1].Share, "1/16");
    EXPECT_EQ(wives.Persons[1].Amount, "625.00");

    const settlement::Row& sons = RowOf(s, "Sons");
    ASSERT_EQ(sons.Persons.size(), 3u);
    EXPECT_EQ(sons.Persons[0].Name, "Ahmed");
    EXPECT_EQ(sons.Persons[1].Name, "Bilal");
    EXPECT_EQ(sons.Persons[2].Name, "Son 3");
    EXPECT_EQ(sons.Persons[2].Share, "7/24");
}

TEST(SettlementNames, UnnamedPersonsHaveTheirKindsCaption)
{
    EXPECT_EQ(settlement::PersonCaption("Sons", 2, 3), "Son 2");
    EXPECT_EQ(settlement::PersonCaption("Wives", 1, 1), "Wife 1");
    EXPECT_EQ(settlement::PersonCaption("Husband", 1, 1), "Husband");
    EXPECT_EQ(settlement::PersonCaption("Daughters", 2, 2), "Daughter 2");
    EXPECT_EQ(settlement::PersonCaption("FullBrothers", 1, 1), "Full brother 1");
    EXPECT_EQ(settlement::PersonCaption("GrandDaughters", 1, 2), "Son's daughter 1");
}

TEST(SettlementInsolvency, ANegativeNetEstateGivesNothingToAnyone)
{
    // 1000 less 600 of funeral and 600 of debts: 200 short.
    SettlementFixture f;
    f.Heir(HeirSlot::Spouse, 1);
    f.Heir(HeirSlot::Sons, 2);
    f.Estate("1000", "600", "600", "0");
    const settlement::Settlement s = f.Settle();

    EXPECT_TRUE(s.Insolvent);
    EXPECT_EQ(s.NetEstate, "0.00");
    EXPECT_EQ(s.Deficit, "200.00");
    ASSERT_EQ(s.Rows.size(), 2u);
    EXPECT_EQ(s.Rows[0].Share, "1/8");
    EXPECT_EQ(s.Rows[1].Share, "7/8");
    for (const settlement::Row& row : s.Rows) {
        EXPECT_EQ(row.Amount, "0.00");
        for (const settlement::Person& p : row.Persons) EXPECT_EQ(p.Amount, "0.00");
    }
}

TEST(SettlementRejectedInput, HasNoRowsAndNamesTheRejection)
{
    SettlementFixture f;
    f.Heir(HeirSlot::Spouse, 5);
    const settlement::Settlement s = f.Settle();
    EXPECT_TRUE(s.Rows.empty());
    EXPECT_EQ(s.DecisionFailure, "Check number of Wives.");
}

TEST(IndianGrouping, GroupsThousandsThenPairs)
{
    EXPECT_EQ(settlement::GroupIndian("437500.00"), "4,37,500.00");
    EXPECT_EQ(settlement::GroupIndian("5000000000.00"), "5,00,00,00,000.00");
    EXPECT_EQ(settlement::GroupIndian("-1234567.89"), "-12,34,567.89");
    EXPECT_EQ(settlement::GroupIndian("1000.00"), "1,000.00");
    EXPECT_EQ(settlement::GroupIndian("999.99"), "999.99");
    EXPECT_EQ(settlement::GroupIndian("-0.05"), "-0.05");
}

}  // namespace
}  // namespace qismora
