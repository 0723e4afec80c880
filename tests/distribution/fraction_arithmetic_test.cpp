/*
 * Exercises the distribution's fraction arithmetic. FindLCM works on the first WorkCount entries
 * of a DenominatorStore. UnitizeShares turns each sharer's fraction into units over the common
 * denominator in the session's UnitTable, and AdjustFractionsForAulRadd rewrites the group
 * fractions from that table. The tests always call UnitizeShares before AdjustFractionsForAulRadd,
 * so the adjustment sees a filled table. Several expectations pin the procedure's own output:
 * results that are not least common multiples, a subscript failure past ten factors, and silent
 * stops when a value outgrows 16 bits.
 */
#include <gtest/gtest.h>

#include <vector>

#include "case/numbers.h"
#include "distribution_fixture.h"

namespace qismora {
namespace {

using testing::DistributionFixture;

// One FindLCM case: the entries loaded into the work array, the CommonDenominator expected
// afterwards, and optionally the first work entries as FindLCM leaves them.
struct LcmCase {
    std::vector<std::int16_t> entries;
    std::int32_t result;
    std::vector<std::int16_t> dividedDown;  // empty: not checked
};

// Lets gtest name a failing parameter by its entries, e.g. {4, 6, 3, 6}, instead of dumping the
// struct's bytes.
void PrintTo(const LcmCase& c, std::ostream* os)
{
    *os << "{";
    for (std::size_t i = 0; i < c.entries.size(); ++i) *os << (i ? ", " : "") << c.entries[i];
    *os << "}";
}

class FindLcmTest : public ::testing::TestWithParam<LcmCase> {};

TEST_P(FindLcmTest, ExtractsSharedFactorsAndStopsWhenTheLargestEntryStays)
{
    const LcmCase& c = GetParam();
    DenominatorStore store;
    // Filling every slot with 7 shows that slots past WorkCount do not enter the result; for {4,
    // 8} a stray 7 would pull the result away from 8.
    store.DenominatorWork.fill(7);  // what an earlier run left behind
    for (std::size_t i = 0; i < c.entries.size(); ++i) store.DenominatorWork[i] = c.entries[i];
    store.WorkCount = static_cast<std::int16_t>(c.entries.size());
    // FindLCM divides the entries in place, which is why the work array can be compared
    // afterwards.
    FindLCM(store);
    EXPECT_EQ(store.CommonDenominator, c.result);
    // Only the prefix listed in dividedDown is compared; an empty list skips this check.
    for (std::size_t i = 0; i < c.dividedDown.size(); ++i) EXPECT_EQ(store.DenominatorWork[i], c.dividedDown[i]) << i;
}

// {4, 8} gives 8 and leaves {1, 2}, both entries divided by 4; {4, 4, 5} gives 40 rather than 20
// and leaves {2, 2, 5}, divided by 2 only once. An empty array gives 1, and a leading zero makes
// the result 0.
INSTANTIATE_TEST_SUITE_P(
    Examples, FindLcmTest,
    ::testing::Values(LcmCase{{4, 8}, 8, {1, 2}}, LcmCase{{4, 6, 3, 6}, 12, {}}, LcmCase{{8, 8, 3}, 24, {}},
                      LcmCase{{6, 6, 2}, 6, {}},
                      // Not a least common multiple: the procedure's own results.
                      LcmCase{{4, 4, 5}, 40, {2, 2, 5}}, LcmCase{{4, 8, 8}, 16, {}}, LcmCase{{4, 24, 24}, 48, {}},
                      LcmCase{{2, 6, 9, 9}, 18, {}}, LcmCase{{}, 1, {}}, LcmCase{{0, 8}, 0, {0, 1}},
                      LcmCase{{6, 12}, 12, {}}));

TEST(FindLcm, MoreThanTenFactorsIsASubscriptError)
{
    // Two zeros are divisible by every trial divisor: 2, 3, ..., 12 are eleven factors.
    DenominatorStore store;
    store.DenominatorWork[0] = 0;
    store.DenominatorWork[1] = 0;
    store.DenominatorWork[2] = 12;
    store.WorkCount = 3;
    // The call must throw RuntimeFailure of kind SubscriptOutOfRange; reaching FAIL means no
    // failure was raised.
    try {
        FindLCM(store);
        FAIL() << "no failure";
    } catch (const RuntimeFailure& f) {
        EXPECT_EQ(f.Kind(), FailureNumber::SubscriptOutOfRange);
    }
}

TEST(UnitizeShares, WithoutAnySharerTheEstateIsOneUnitOfResidue)
{
    DistributionFixture f;
    f.Shares(1000, {});
    f.Session.Shares.SetFraction(HeirGroup::FullBrothers, 0, 6);  // a residuary takes no slot
    UnitizeShares(f.Session);
    const UnitTable& t = f.Dist().Units;
    // With no sharer the denominator stays 1, so the single base unit is all residue: 1 - 0 = 1.
    EXPECT_EQ(t.SlotCount, 0);
    EXPECT_EQ(f.Session.Lcm.CommonDenominator, 1);
    EXPECT_EQ(t.TotalUnits, 0);
    EXPECT_EQ(t.BaseUnits, 1);
    EXPECT_EQ(t.ResidueUnits, 1);
}

TEST(UnitizeShares, PutsEverySharerOverTheCommonDenominatorInGroupOrder)
{
    DistributionFixture f;
    f.Shares(12000, {{HeirGroup::Mother, 1, 6}, {HeirGroup::Husband, 1, 4}, {HeirGroup::Daughters, 1, 2}});
    UnitizeShares(f.Session);
    const UnitTable& t = f.Dist().Units;
    ASSERT_EQ(t.SlotCount, 3);
    EXPECT_EQ(f.Session.Lcm.WorkCount, 3);
    // Slots come out sorted by group number, not in the order passed to Shares. Over 12, the
    // husband's 1/4 is 3 units, the daughters' 1/2 is 6 and the mother's 1/6 is 2, and each slot
    // keeps its own denominator.
    const std::int16_t groups[] = {1, 2, 4}, units[] = {3, 6, 2}, denominators[] = {4, 2, 6};
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(t.SlotGroup[s], groups[s]) << s;
        EXPECT_EQ(t.SlotUnits[s], units[s]) << s;
        EXPECT_EQ(t.SlotDenominator[s], denominators[s]) << s;
    }
    // 3 + 6 + 2 = 11 of 12 base units, leaving 1 unit of residue.
    EXPECT_EQ(t.TotalUnits, 11);
    EXPECT_EQ(t.BaseUnits, 12);
    EXPECT_EQ(t.ResidueUnits, 1);
}

TEST(UnitizeShares, ATwelfthSharerShowsTheUnitizingErrorAndAnOverflowStopsSilently)
{
    DistributionFixture f;
    f.Shares(1000, {});
    // Twelve groups at 1/2 each; the table takes eleven slots, so the twelfth raises the single
    // message and the count stops at 11.
    for (int g = 0; g < 12; ++g) f.Session.Shares.SetFraction(static_cast<HeirGroup>(g), 1, 2);
    UnitizeShares(f.Session);
    ASSERT_EQ(f.Dialogs.Messages.size(), 1u);
    EXPECT_EQ(f.LastMessage(), "ERROR IN UNITIZING MODULE");
    EXPECT_EQ(f.Dialogs.Messages[0].Icon, MessageIcon::None);
    EXPECT_EQ(f.Dialogs.Messages[0].Buttons, MessageButtons::Ok);
    EXPECT_EQ(f.Dist().Units.SlotCount, 11);

    // Over 30001 x 4 = 120004 units the mother's 3/4 is 90003 units, beyond 16 bits.
    DistributionFixture g;
    g.Shares(1000, {{HeirGroup::Wife, 1, 30001}, {HeirGroup::Mother, 3, 4}});
    UnitizeShares(g.Session);
    // No message is shown for the overflow, yet both slots are still counted.
    EXPECT_TRUE(g.Dialogs.Messages.empty());
    EXPECT_EQ(g.Dist().Units.SlotCount, 2);
}

// One adjustment case: the sharers given to Shares and, for each, the fraction its group must hold
// after AdjustFractionsForAulRadd.
struct AdjustCase {
    const char* name;
    std::vector<testing::Sharer> sharers;
    // Expected fraction of each sharer's group after the adjustment, in the order of `sharers`.
    std::vector<std::pair<int, int>> fractions;
};

void PrintTo(const AdjustCase& c, std::ostream* os) { *os << c.name; }

class AdjustFractionsTest : public ::testing::TestWithParam<AdjustCase> {};

TEST_P(AdjustFractionsTest, RewritesTheFractionsSoTheyCoverTheEstate)
{
    const AdjustCase& c = GetParam();
    DistributionFixture f;
    f.Shares(12000, c.sharers);
    UnitizeShares(f.Session);
    for (int run = 0; run < 2; ++run) {  // a second run gives the same fractions
        AdjustFractionsForAulRadd(f.Session);
        for (std::size_t i = 0; i < c.sharers.size(); ++i) {
            SCOPED_TRACE(std::string(c.name) + " run " + std::to_string(run) + " sharer " + std::to_string(i));
            EXPECT_EQ(f.Session.Shares.Numerator(c.sharers[i].Group), c.fractions[i].first);
            EXPECT_EQ(f.Session.Shares.Denominator(c.sharers[i].Group), c.fractions[i].second);
        }
    }
}

// In RaddWithoutSpouse the daughters' 3 units and the mother's 1 over 6 share the whole estate
// 3:1, giving 3/4 and 1/4. With a wife, her 1/4 becomes 2/8 and the remaining 3/4 is split evenly,
// 3/8 to each uterine group.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdjustFractionsTest,
    ::testing::Values(
        // Radd with a husband, who keeps his fourth: (4-1) x 3 / (4 x 4) and so on.
        AdjustCase{"RaddWithHusband",
                   {{HeirGroup::Husband, 1, 4}, {HeirGroup::Daughters, 1, 2}, {HeirGroup::Mother, 1, 6}},
                   {{4, 16}, {9, 16}, {3, 16}}},
        // 'Aul: 3 + 8 + 2 units over 12 become thirteenths.
        AdjustCase{"Aul",
                   {{HeirGroup::Husband, 1, 4}, {HeirGroup::Daughters, 2, 3}, {HeirGroup::Mother, 1, 6}},
                   {{3, 13}, {8, 13}, {2, 13}}},
        AdjustCase{"RaddWithoutSpouse", {{HeirGroup::Daughters, 1, 2}, {HeirGroup::Mother, 1, 6}}, {{3, 4}, {1, 4}}},
        // Husband and sister exactly cover the estate; the spouse path leaves both halves.
        AdjustCase{"SpousePathWithoutResidue", {{HeirGroup::Husband, 1, 2}, {HeirGroup::FullSisters, 1, 2}},
                   {{1, 2}, {1, 2}}},
        AdjustCase{"WifeAndUterineSiblings",
                   {{HeirGroup::Wife, 1, 4}, {HeirGroup::UterineSisters, 1, 6}, {HeirGroup::UterineBrothers, 1, 6}},
                   {{2, 8}, {3, 8}, {3, 8}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AdjustFractions, RecordsTheNonSpouseUnits)
{
    DistributionFixture f;
    f.Shares(12000, {{HeirGroup::Husband, 1, 4}, {HeirGroup::Daughters, 1, 2}, {HeirGroup::Mother, 1, 6}});
    UnitizeShares(f.Session);
    AdjustFractionsForAulRadd(f.Session);
    const UnitTable& t = f.Dist().Units;
    // Over 6 the daughters' 1/2 is 3 units and the mother's 1/6 is 1; the husband is left out, so
    // the sum is 4.
    EXPECT_EQ(t.NonSpouseUnits[0], 3);
    EXPECT_EQ(t.NonSpouseUnits[1], 1);
    EXPECT_EQ(t.NonSpouseUnitSum, 4);
    EXPECT_EQ(t.NonSpouseDenominator, 6);
}

TEST(AdjustFractions, AnOverflowStopsSilently)
{
    // Over 197 x 199 = 39203 the non-spouse denominator does not fit 16 bits.
    DistributionFixture f;
    f.Shares(1000, {{HeirGroup::Wife, 1, 8}, {HeirGroup::Daughters, 1, 197}, {HeirGroup::Mother, 1, 199}});
    UnitizeShares(f.Session);
    AdjustFractionsForAulRadd(f.Session);
    EXPECT_TRUE(f.Dialogs.Messages.empty());
    // Over 39203 the daughters' 1/197 is 199 units and the mother's 1/199 is 197, so the sum 396
    // is recorded while the fractions stay as Shares set them.
    EXPECT_EQ(f.Dist().Units.NonSpouseUnitSum, 396);
    EXPECT_EQ(f.Session.Shares.Numerator(HeirGroup::Daughters), 1);
    EXPECT_EQ(f.Session.Shares.Denominator(HeirGroup::Daughters), 197);
}

}  // namespace
}  // namespace qismora
