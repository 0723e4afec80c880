#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "distribution_fixture.h"

namespace qismora {
namespace {

using testing::CaseRunFixture;
using testing::DistributionFixture;
using testing::Sharer;
using F = ResiduaryFlag;

struct FinalCase {
    const char* name;
    double net;
    void (*counts)(HeirCounts&);
    std::vector<Sharer> sharers;
    std::vector<F> flags;
    std::vector<DistributionRow> rows;
};

void PrintTo(const FinalCase& c, std::ostream* os) { *os << c.name; }

class FinalDistributionTest : public ::testing::TestWithParam<FinalCase> {};

TEST_P(FinalDistributionTest, GivesEveryKindItsFinalAmount)
{
    const FinalCase& c = GetParam();
    DistributionFixture f;
    c.counts(f.Heirs());
    f.Session.Rules.GrandmotherHeadCount =
        static_cast<std::int16_t>(f.Heirs().MothersMother + f.Heirs().FathersMother);
    f.Shares(c.net, c.sharers, c.flags);
    if (f.Session.Flags.IsSet(F::ClassTwoResiduary)) f.Session.Case.ClassTwoResiduaryTicks[5] = 1;
    f.Distribute();
    if (f.Dist().State != AulRaddState::None) ApplyAulRadd(f.Session);

    const std::vector<DistributionRow> rows = FinalDistribution(f.Session);
    ASSERT_EQ(rows.size(), c.rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(c.rows[i].Heir);
        EXPECT_EQ(rows[i].Heir, c.rows[i].Heir);
        EXPECT_EQ(rows[i].Count, c.rows[i].Count);
        EXPECT_NEAR(rows[i].Each, c.rows[i].Each, 1e-6);
        EXPECT_NEAR(rows[i].Amount, c.rows[i].Amount, 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FinalDistributionTest,
    ::testing::Values(
        FinalCase{"SonsBesideAWife", 8000, [](HeirCounts& h) { h.Wives = 1, h.Sons = 2; }, {{HeirGroup::Wife, 1, 8}},
                  {}, {{"Wives", 1, 1000, 1000}, {"Sons", 2, 3500, 7000}}},
        FinalCase{"Aul", 13000, [](HeirCounts& h) { h.Husband = 1, h.Daughters = 2, h.Mother = 1; },
                  {{HeirGroup::Husband, 1, 4}, {HeirGroup::Daughters, 2, 3}, {HeirGroup::Mother, 1, 6}}, {},
                  {{"Husband", 1, 3000, 3000}, {"Daughters", 2, 4000, 8000}, {"Mother", 1, 2000, 2000}}},
        FinalCase{"RaddBesideAHusband", 12000, [](HeirCounts& h) { h.Husband = 1, h.Daughters = 1, h.Mother = 1; },
                  {{HeirGroup::Husband, 1, 4}, {HeirGroup::Daughters, 1, 2}, {HeirGroup::Mother, 1, 6}}, {},
                  {{"Husband", 1, 3000, 3000}, {"Daughters", 1, 6750, 6750}, {"Mother", 1, 2250, 2250}}},
        FinalCase{"FatherSixthAndResidue", 6000, [](HeirCounts& h) { h.Daughters = 1, h.Father = 1; },
                  {{HeirGroup::Daughters, 1, 2}, {HeirGroup::Father, 1, 6}}, {F::UltimateFatherWithSixth},
                  {{"Daughters", 1, 3000, 3000}, {"Father", 1, 3000, 3000}}},
        FinalCase{"NearestAscendantTakes", 3000, [](HeirCounts& h) { h.Father = 1, h.GrandFather = 1, h.Mother = 1; },
                  {{HeirGroup::Mother, 1, 3}}, {F::UltimateFather},
                  {{"Father", 1, 2000, 2000}, {"GrandFather", 1, 0, 0}, {"Mother", 1, 1000, 1000}}},
        FinalCase{"GrandmothersAndABrother", 6000, [](HeirCounts& h) { h.MothersMother = 1, h.FathersMother = 1,
                                                                        h.FullBrothers = 1; },
                  {{HeirGroup::TrueGrandmother, 1, 6}}, {F::FullBrother},
                  {{"TrueGrandmothers", 2, 500, 1000}, {"FullBrothers", 1, 5000, 5000}}},
        FinalCase{"ABrotherExcludedByASon", 1000, [](HeirCounts& h) { h.Sons = 1, h.FullBrothers = 1; }, {}, {},
                  {{"Sons", 1, 1000, 1000}, {"FullBrothers", 1, 0, 0}}},
        FinalCase{"AWifeAloneLeavesTheRestToDistantKindred", 4000, [](HeirCounts& h) { h.Wives = 1; },
                  {{HeirGroup::Wife, 1, 4}}, {}, {{"Wives", 1, 1000, 1000}, {"DistantKindred", 0, 0, 3000}}},
        FinalCase{"NoHeirAtAll", 500, [](HeirCounts&) {}, {}, {}, {{"DistantKindred", 0, 0, 500}}},
        FinalCase{"ClassTwoResiduary", 400, [](HeirCounts& h) { h.Wives = 1; }, {{HeirGroup::Wife, 1, 4}},
                  {F::ClassTwoResiduary}, {{"Wives", 1, 100, 100}, {"CON. UNCLE", 0, 0, 300}}},
        FinalCase{"ResiduariesGetNothingUnderAul", 13000,
                  [](HeirCounts& h) { h.Husband = 1, h.Daughters = 2, h.Mother = 1, h.FullBrothers = 1; },
                  {{HeirGroup::Husband, 1, 4}, {HeirGroup::Daughters, 2, 3}, {HeirGroup::Mother, 1, 6}},
                  {F::FullSiblingsWithDaughters},
                  {{"Husband", 1, 3000, 3000},
                   {"Daughters", 2, 4000, 8000},
                   {"Mother", 1, 2000, 2000},
                   {"FullBrothers", 1, 0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Whole cases from a seeded generator over valid counts: whatever the case,
// the final amounts add up to the net estate, and nobody receives a negative
// amount. An estate that falls short of its debts leaves every heir 0 and no
// "Undistributed" money. Under Radd a spouse keeps the fixed share and is
// given nothing back: the residue returns only to the other sharers (Hanafi
// law; al-Sirajiyya, the chapter on the Return). The generator is steered so that
// every state the sums must hold in occurs: Radd beside a husband and beside
// wives, 'Aul with and without residuaries, and a residue for the distant
// kindred; the test asserts that each of them did occur.
TEST(FinalDistributionProperty, AmountsAddUpToTheNetEstate)
{
    std::mt19937 random(20260305);
    const auto upTo = [&random](int max) { return std::uniform_int_distribution<int>(0, max)(random); };
    // Mostly absent, sometimes a few.
    const auto some = [&](int max) { return upTo(2) == 0 ? upTo(max) : 0; };

    int raddWithHusband = 0, raddWithWives = 0, aul = 0, aulWithResiduaries = 0, distantKindred = 0,
        insolvent = 0;
    for (int run = 0; run < 600; ++run) {
        CaseRunFixture f;
        // One run in three has no residuary at all (no male of the male line
        // or of the siblings, no class-II residuary), so that 'Aul without
        // residuaries and Radd come about; one in six has a spouse and no
        // other sharer but perhaps a uterine sibling.
        const int kind = run % 6;
        const bool noResiduary = kind <= 1;
        const bool spouseOnly = kind == 1;
        const auto male = [&](int max) { return noResiduary ? 0 : some(max); };
        const auto sharer = [&](int max) { return spouseOnly ? 0 : some(max); };
        const int gender = upTo(1);
        const int gross = upTo(4) == 0 ? 0 : upTo(2000000);
        // Debts and funeral expenses are each within the gross estate, so
        // together they sometimes exceed it.
        const int debts = upTo(3) == 0 ? upTo(gross) : 0;
        const int funeral = upTo(3) == 0 ? upTo(gross) : 0;
        f.Describe(gender, std::to_string(gross),
                   {{HeirSlot::Spouse, spouseOnly ? 1 + upTo(gender == 0 ? 3 : 0) : (gender == 0 ? some(4) : some(1))},
                    {HeirSlot::Sons, male(3)},
                    {HeirSlot::Daughters, sharer(4)},
                    {HeirSlot::GrandSons, male(3)},
                    {HeirSlot::GrandDaughters, sharer(3)},
                    {HeirSlot::GreatGrandSons, male(2)},
                    {HeirSlot::GreatGrandDaughters, sharer(2)},
                    {HeirSlot::Father, male(1)},
                    {HeirSlot::GrandFather, male(1)},
                    {HeirSlot::GreatGrandFather, male(1)},
                    {HeirSlot::Mother, sharer(1)},
                    {HeirSlot::MothersMother, sharer(1)},
                    {HeirSlot::GrandMothersMother, sharer(1)},
                    {HeirSlot::FathersMother, sharer(1)},
                    {HeirSlot::GrandFathersMother, sharer(1)},
                    {HeirSlot::FathersGrandMother, sharer(1)},
                    {HeirSlot::FullBrothers, male(3)},
                    {HeirSlot::FullSisters, sharer(3)},
                    {HeirSlot::ConsanguineSisters, sharer(3)},
                    {HeirSlot::ConsanguineBrothers, male(3)},
                    {HeirSlot::UterineSisters, spouseOnly ? 0 : some(3)},
                    {HeirSlot::UterineBrothers, spouseOnly ? 0 : some(3)}});
        f.Type(HeirSlot::Debts, std::to_string(debts));
        f.Type(HeirSlot::FuneralExpenses, std::to_string(funeral));
        if (!noResiduary && upTo(5) == 0) f.Session.Boxes.Ticked[upTo(11)] = true;
        f.Run();

        const double net = f.Session.NetEstate();
        const AulRaddState state = f.Session.Dist.State;
        double total = 0;
        std::string rows;
        bool undistributed = false, negative = false, allZero = true, toDistantKindred = false;
        for (const DistributionRow& row : FinalDistribution(f.Session)) {
            ASSERT_TRUE(std::isfinite(row.Amount)) << row.Heir;
            total += row.Amount;
            undistributed |= row.Heir == "Undistributed";
            toDistantKindred |= row.Heir == "DistantKindred";
            negative |= row.Amount < -1e-9;
            allZero &= row.Amount == 0;
            rows += row.Heir + "=" + std::to_string(row.Amount) + " ";
            // Radd returns nothing to a spouse: the final amount is the fixed share.
            if (state == AulRaddState::Radd && (row.Heir == "Husband" || row.Heir == "Wives")) {
                const HeirGroup spouse = row.Heir == "Husband" ? HeirGroup::Husband : HeirGroup::Wife;
                EXPECT_GT(row.Amount, 0) << row.Heir;
                EXPECT_NEAR(row.Amount, f.Session.Shares.Amount(spouse), 1e-9 * std::max(1.0, net)) << row.Heir;
                (spouse == HeirGroup::Husband ? raddWithHusband : raddWithWives)++;
            }
        }
        SCOPED_TRACE("run " + std::to_string(run) + ": " + rows);
        EXPECT_FALSE(undistributed);
        EXPECT_FALSE(negative);
        if (net < 0) {
            ++insolvent;
            EXPECT_TRUE(allZero);
        } else {
            EXPECT_NEAR(total, net, 1e-9 * std::max(1.0, net));
        }
        if (net > 0) {
            aul += state == AulRaddState::Aul;
            aulWithResiduaries += state == AulRaddState::AulWithResiduaries;
            distantKindred += toDistantKindred;
        }
    }
    EXPECT_GT(raddWithHusband, 0);
    EXPECT_GT(raddWithWives, 0);
    EXPECT_GT(aul, 0);
    EXPECT_GT(aulWithResiduaries, 0);
    EXPECT_GT(distantKindred, 0);
    EXPECT_GT(insolvent, 0);
}

}  // namespace
}  // namespace qismora

namespace qismora {
namespace {

// A son's daughter keeps her fixed share beside a lower son's son (a son's
// son's son), who takes only what is left: he draws her into the residue only
// when two or more daughters have shut her out.
TEST(FinalDistributionWholeCases, SonsDaughterBesideALowerSonsSon)
{
    using namespace HeirSlot;
    const struct {
        const char* name;
        std::initializer_list<testing::TypedCount> counts;
        std::vector<DistributionRow> rows;
    } cases[] = {
        {"alone with him: her half", {{GrandDaughters, 1}, {GreatGrandSons, 1}},
         {{"GrandDaughters", 1, 1500, 1500}, {"GreatGrandSons", 1, 1500, 1500}}},
        {"two with him: their two thirds", {{GrandDaughters, 2}, {GreatGrandSons, 1}},
         {{"GrandDaughters", 2, 1000, 2000}, {"GreatGrandSons", 1, 1000, 1000}}},
        {"beside one daughter: her sixth", {{Daughters, 1}, {GrandDaughters, 1}, {GreatGrandSons, 1}},
         {{"Daughters", 1, 1500, 1500}, {"GrandDaughters", 1, 500, 500}, {"GreatGrandSons", 1, 1000, 1000}}},
        {"beside two daughters: residuary with him", {{Daughters, 2}, {GrandDaughters, 1}, {GreatGrandSons, 1}},
         {{"Daughters", 2, 1000, 2000}, {"GrandDaughters", 1, 1000.0 / 3, 1000.0 / 3},
          {"GreatGrandSons", 1, 2000.0 / 3, 2000.0 / 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::CaseRunFixture f;
        f.Describe(0, "3000", c.counts);
        f.Run();
        const std::vector<DistributionRow> rows = FinalDistribution(f.Session);
        ASSERT_EQ(rows.size(), c.rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].Heir, c.rows[i].Heir);
            EXPECT_EQ(rows[i].Count, c.rows[i].Count);
            EXPECT_NEAR(rows[i].Amount, c.rows[i].Amount, 1e-6);
        }
    }
}

}  // namespace
}  // namespace qismora

#include "reports/reports.h"

namespace qismora {
namespace {

// Whole cases through validation, the rules, the residue and 'Aul/Radd,
// each worked by hand from the law; the rows are the final distribution.
struct LawCase {
    const char* name;
    int gender;  // 0 male, 1 female deceased
    const char* gross;
    const char* debts;  // the funeral expenses are as much again
    std::vector<testing::TypedCount> counts;
    AulRaddState state;
    std::vector<DistributionRow> rows;
};

void PrintTo(const LawCase& c, std::ostream* os) { *os << c.name; }

class LawCases : public ::testing::TestWithParam<LawCase> {};

TEST_P(LawCases, FinalDistribution)
{
    const LawCase& c = GetParam();
    testing::CaseRunFixture f;
    f.Describe(c.gender, c.gross, {});
    for (const testing::TypedCount& t : c.counts) f.Type(t.Slot, std::to_string(t.Count));
    f.Type(HeirSlot::Debts, c.debts);
    f.Type(HeirSlot::FuneralExpenses, c.debts);
    f.Run();
    // The input passed validation: the net estate is what remains.
    EXPECT_DOUBLE_EQ(f.Session.NetEstate(), std::stod(c.gross) - 2 * std::stod(c.debts));
    EXPECT_EQ(f.Session.Dist.State, c.state);
    const std::vector<DistributionRow> rows = FinalDistribution(f.Session);
    ASSERT_EQ(rows.size(), c.rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(c.rows[i].Heir);
        EXPECT_EQ(rows[i].Heir, c.rows[i].Heir);
        EXPECT_EQ(rows[i].Count, c.rows[i].Count);
        EXPECT_NEAR(rows[i].Amount, c.rows[i].Amount, 0.005);
    }
}

using namespace HeirSlot;
constexpr auto kNone = AulRaddState::None;

INSTANTIATE_TEST_SUITE_P(
    Law, LawCases,
    ::testing::Values(
        // A consanguine brother makes his sister a residuary with him, also
        // beside one full sister (al-Sirajiyya, the consanguine sisters): she
        // does not take the sixth. 2520: full sister 1/2 = 1260; residue 1260
        // in 3 parts of 420: brother 840, sister 420.
        LawCase{"ConsanguineSisterWithHerBrotherBesideAFullSister", 0, "2520", "0",
                {{FullSisters, 1}, {ConsanguineSisters, 1}, {ConsanguineBrothers, 1}}, kNone,
                {{"FullSisters", 1, 1260, 1260}, {"ConsanguineSisters", 1, 420, 420},
                 {"ConsanguineBrothers", 1, 840, 840}}},
        // Husband 1/2 = 1260, full sister 1/2 = 1260: nothing is left for the
        // consanguine pair, and no 'Aul (no sixth for the sister).
        LawCase{"HusbandAndFullSisterLeaveTheConsanguinePairNothing", 1, "2520", "0",
                {{Spouse, 1}, {FullSisters, 1}, {ConsanguineSisters, 1}, {ConsanguineBrothers, 1}}, kNone,
                {{"Husband", 1, 1260, 1260}, {"FullSisters", 1, 1260, 1260}, {"ConsanguineSisters", 1, 0, 0},
                 {"ConsanguineBrothers", 1, 0, 0}}},
        // Two full sisters take 2/3 = 2000; they would shut out the
        // consanguine sister, but her brother takes her with him: 1000 in 3
        // parts, brother 666.67, sister 333.33.
        LawCase{"TwoFullSistersAndTheConsanguinePair", 0, "3000", "0",
                {{FullSisters, 2}, {ConsanguineSisters, 1}, {ConsanguineBrothers, 1}}, kNone,
                {{"FullSisters", 2, 1000, 2000}, {"ConsanguineSisters", 1, 1000.0 / 3, 1000.0 / 3},
                 {"ConsanguineBrothers", 1, 2000.0 / 3, 2000.0 / 3}}},
        // Full sisters beside a daughter are residuaries with her and shut
        // out the consanguine pair as a full brother would: daughter 1/2 =
        // 600, the full sisters the rest, 300 each.
        LawCase{"FullSistersBesideADaughterShutOutTheConsanguinePair", 0, "1200", "0",
                {{Daughters, 1}, {FullSisters, 2}, {ConsanguineSisters, 1}, {ConsanguineBrothers, 1}}, kNone,
                {{"Daughters", 1, 600, 600}, {"FullSisters", 2, 300, 600}, {"ConsanguineSisters", 1, 0, 0},
                 {"ConsanguineBrothers", 1, 0, 0}}},
        // Daughter 1/2 = 3000, son's daughter 1/6 = 1000 (completing 2/3);
        // the son's son's son takes his equal, the son's son's daughter, with
        // him: residue 2000 in 3 parts, he 1333.33, she 666.67.
        LawCase{"SonsSonsSonTakesHisEqualBesideADaughterAndASonsDaughter", 0, "6000", "0",
                {{Daughters, 1}, {GrandDaughters, 1}, {GreatGrandSons, 1}, {GreatGrandDaughters, 1}}, kNone,
                {{"Daughters", 1, 3000, 3000}, {"GrandDaughters", 1, 1000, 1000},
                 {"GreatGrandSons", 1, 4000.0 / 3, 4000.0 / 3}, {"GreatGrandDaughters", 1, 2000.0 / 3, 2000.0 / 3}}},
        // Two daughters 2/3 = 4000 shut out the son's daughter, but the son's
        // son's son takes along both her above him and his equal: residue
        // 2000 in 4 parts (2 for him, 1 each): 1000, 500, 500.
        LawCase{"SonsSonsSonTakesAlongTheSonsDaughterAboveHim", 0, "6000", "0",
                {{Daughters, 2}, {GrandDaughters, 1}, {GreatGrandSons, 1}, {GreatGrandDaughters, 1}}, kNone,
                {{"Daughters", 2, 2000, 4000}, {"GrandDaughters", 1, 500, 500}, {"GreatGrandSons", 1, 1000, 1000},
                 {"GreatGrandDaughters", 1, 500, 500}}},
        // Two daughters take the whole 2/3 of the female descendants: the
        // son's son's daughter is shut out, the full brother takes the rest.
        LawCase{"TwoDaughtersShutOutTheSonsSonsDaughter", 0, "3000", "0",
                {{Daughters, 2}, {GreatGrandDaughters, 1}, {FullBrothers, 1}}, kNone,
                {{"Daughters", 2, 1000, 2000}, {"GreatGrandDaughters", 1, 0, 0}, {"FullBrothers", 1, 1000, 1000}}},
        // The grandfather shuts out only his own mother, not the father's
        // mother's mother: grandfather 1/6 = 100 beside a son, she 1/6 = 100,
        // the son the residue 400.
        LawCase{"GrandfatherLeavesTheFathersMothersMother", 0, "600", "0",
                {{GrandFather, 1}, {FathersGrandMother, 1}, {Sons, 1}}, kNone,
                {{"Sons", 1, 400, 400}, {"GrandFather", 1, 100, 100}, {"TrueGrandmothers", 1, 100, 100}}},
        // Funeral expenses 10000 and debts 10000 beside a gross estate of
        // 15000: the heirs are not liable beyond the estate and inherit
        // nothing; no negative money is left undistributed.
        LawCase{"AnEstateShortOfItsDebtsLeavesTheHeirsNothing", 0, "15000", "10000",
                {{Spouse, 1}, {Sons, 2}, {Mother, 1}}, kNone,
                {{"Wives", 1, 0, 0}, {"Sons", 2, 0, 0}, {"Mother", 1, 0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The consanguine sister beside her brother and one full sister: the rule's
// text, the summary and the distribution all make her a residuary.
TEST(LawTexts, ConsanguineSisterTextSummaryAndDistributionAgree)
{
    testing::CaseRunFixture f;
    f.Describe(0, "2520", {{FullSisters, 1}, {ConsanguineSisters, 1}, {ConsanguineBrothers, 1}});
    f.Run();
    const std::string text = f.Session.Shares.Explanation(HeirGroup::ConsanguineSisters);
    EXPECT_EQ(text,
              "In the case under examination, the deceased has NOT left son, daughter, son's son, son's daughter, "
              "son's son's son, son's son's daughter, Father, Father's Father, Father's Father's Father, Full "
              "brother BUT has left Full sister(s) and Consanguine Brother.\r\n\r\nThe Full sister(s) will take "
              "their share as Quranic Sharer (Zawil-Farooz). In presence of Consanguine Brother, the Consanguine "
              "Sister will not take one sixth (1/6) as a sharer but will succeed as a Residuary (Asaba') with the "
              "Consanguine Brother.\r\n\r\nSo, the share of Consanguine Sister in the net estate wealth as a "
              "Residuary (Asaba') will be:\r\n\r\n\tRESIDUARY (ASABA')\r\nTrue");
    EXPECT_EQ(f.Session.Shares.Numerator(HeirGroup::ConsanguineSisters), 0);
    FillSummaryTable(f.Session);
    EXPECT_EQ(f.Session.Reports.SummaryTable[ConsanguineSisters].SummaryKind, "Resid (Asaba') ");
    EXPECT_EQ(f.Session.Reports.SummaryTable[FullSisters].SummaryKind, "Sharer ");
}

}  // namespace
}  // namespace qismora
