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
                   {"FullBrothers", 1, 0, 0}}},
        // A negative net estate: the sons take no deficit, which stays undistributed.
        FinalCase{"DeficitBesideSons", -8000, [](HeirCounts& h) { h.Wives = 1, h.Sons = 2; }, {{HeirGroup::Wife, 1, 8}},
                  {}, {{"Wives", 1, -1000, -1000}, {"Sons", 2, 0, 0}, {"Undistributed", 0, 0, -7000}}},
        FinalCase{"NegativeSharesBeyondTheDeficit", -12000,
                  [](HeirCounts& h) { h.Husband = 1, h.Daughters = 2, h.Mother = 1; },
                  {{HeirGroup::Husband, 1, 4}, {HeirGroup::Daughters, 2, 3}, {HeirGroup::Mother, 1, 6}}, {},
                  {{"Husband", 1, -3000, -3000},
                   {"Daughters", 2, -4000, -8000},
                   {"Mother", 1, -2000, -2000},
                   {"Undistributed", 0, 0, 1000}}},
        FinalCase{"DeficitTakenByTheFather", -3000, [](HeirCounts& h) { h.Father = 1, h.Mother = 1; },
                  {{HeirGroup::Mother, 1, 3}}, {F::UltimateFather},
                  {{"Father", 1, -2000, -2000}, {"Mother", 1, -1000, -1000}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Whole cases from a seeded generator over valid counts: whatever the case,
// the final amounts add up to the net estate, and an estate that is not
// negative leaves nothing undistributed and gives nobody a negative amount.
TEST(FinalDistributionProperty, AmountsAddUpToTheNetEstate)
{
    std::mt19937 random(20260305);
    const auto upTo = [&random](int max) { return std::uniform_int_distribution<int>(0, max)(random); };
    // Mostly absent, sometimes a few.
    const auto some = [&](int max) { return upTo(2) == 0 ? upTo(max) : 0; };

    for (int run = 0; run < 400; ++run) {
        CaseRunFixture f;
        const int gender = upTo(1);
        const int gross = upTo(4) == 0 ? 0 : upTo(2000000);
        // Debts and funeral expenses are each within the gross estate, so
        // together they sometimes exceed it.
        const int debts = upTo(3) == 0 ? upTo(gross) : 0;
        const int funeral = upTo(3) == 0 ? upTo(gross) : 0;
        f.Describe(gender, std::to_string(gross),
                   {{HeirSlot::Spouse, gender == 0 ? some(4) : some(1)},
                    {HeirSlot::Sons, some(3)},
                    {HeirSlot::Daughters, some(4)},
                    {HeirSlot::GrandSons, some(3)},
                    {HeirSlot::GrandDaughters, some(3)},
                    {HeirSlot::GreatGrandSons, some(2)},
                    {HeirSlot::GreatGrandDaughters, some(2)},
                    {HeirSlot::Father, some(1)},
                    {HeirSlot::GrandFather, some(1)},
                    {HeirSlot::GreatGrandFather, some(1)},
                    {HeirSlot::Mother, some(1)},
                    {HeirSlot::MothersMother, some(1)},
                    {HeirSlot::GrandMothersMother, some(1)},
                    {HeirSlot::FathersMother, some(1)},
                    {HeirSlot::GrandFathersMother, some(1)},
                    {HeirSlot::FathersGrandMother, some(1)},
                    {HeirSlot::FullBrothers, some(3)},
                    {HeirSlot::FullSisters, some(3)},
                    {HeirSlot::ConsanguineSisters, some(3)},
                    {HeirSlot::ConsanguineBrothers, some(3)},
                    {HeirSlot::UterineSisters, some(3)},
                    {HeirSlot::UterineBrothers, some(3)}});
        f.Type(HeirSlot::Debts, std::to_string(debts));
        f.Type(HeirSlot::FuneralExpenses, std::to_string(funeral));
        if (upTo(5) == 0) f.Session.Boxes.Ticked[upTo(11)] = true;
        f.Run();

        const double net = f.Session.NetEstate();
        double total = 0;
        std::string rows;
        bool undistributed = false, negative = false;
        for (const DistributionRow& row : FinalDistribution(f.Session)) {
            ASSERT_TRUE(std::isfinite(row.Amount)) << row.Heir;
            total += row.Amount;
            undistributed |= row.Heir == "Undistributed";
            negative |= row.Amount < -1e-9;
            rows += row.Heir + "=" + std::to_string(row.Amount) + " ";
        }
        SCOPED_TRACE("run " + std::to_string(run) + ": " + rows);
        EXPECT_NEAR(total, net, 1e-9 * std::max(1.0, std::fabs(net)));
        if (net >= 0) {
            EXPECT_FALSE(undistributed);
            EXPECT_FALSE(negative);
        }
    }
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
