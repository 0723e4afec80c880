// Properties of the settlement over many generated cases run through the
// real engine: the shares make the whole estate, the paise add up, persons
// of a row differ by a paisa at most, every row is the engine's own amount
// within a paisa, and the decisions do not depend on which run they came from.
#include <gtest/gtest.h>
#include <gmpxx.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include "distribution/distribution.h"
#include "settlement_fixture.h"

namespace qismora {
namespace {

using testing::SettlementFixture;

mpz_class Paise(const std::string& amount)
{
    std::string digits;
    for (char c : amount)
        if (c != '.') digits += c;
    return mpz_class(digits, 10);
}

mpq_class Fraction(const std::string& text)
{
    mpq_class q(text);
    q.canonicalize();
    return q;
}

// A case of the kinds of heir the law knows, drawn at random: most kinds
// absent, a few present in small numbers.
void Generate(SettlementFixture& f, std::mt19937& random)
{
    const auto chance = [&](int percent) { return std::uniform_int_distribution<int>(0, 99)(random) < percent; };
    const auto few = [&](int most) { return std::uniform_int_distribution<int>(1, most)(random); };
    const bool female = chance(50);
    if (female) f.Female();
    if (chance(60)) f.Heir(HeirSlot::Spouse, female ? 1 : few(4));
    const int many[] = {HeirSlot::Sons,           HeirSlot::Daughters,          HeirSlot::GrandSons,
                        HeirSlot::GrandDaughters, HeirSlot::GreatGrandSons,     HeirSlot::GreatGrandDaughters,
                        HeirSlot::FullBrothers,   HeirSlot::FullSisters,        HeirSlot::ConsanguineSisters,
                        HeirSlot::ConsanguineBrothers, HeirSlot::UterineSisters, HeirSlot::UterineBrothers};
    for (int slot : many)
        if (chance(22)) f.Heir(slot, few(5));
    const int single[] = {HeirSlot::Father,           HeirSlot::GrandFather,        HeirSlot::GreatGrandFather,
                          HeirSlot::Mother,           HeirSlot::MothersMother,      HeirSlot::GrandMothersMother,
                          HeirSlot::FathersMother,    HeirSlot::GrandFathersMother, HeirSlot::FathersGrandMother};
    for (int slot : single)
        if (chance(25)) f.Heir(slot, 1);
    if (chance(15)) f.Session.Boxes.Ticked[std::uniform_int_distribution<int>(0, ClassTwoBoxCount - 1)(random)] = true;

    // Whole-rupee deductions, as the engine reads them; the gross estate
    // with paise, now and then very large.
    const long rupees = chance(10) ? std::uniform_int_distribution<long>(1, 90000000000L)(random)
                                   : std::uniform_int_distribution<long>(0, 500000)(random);
    const int paise = std::uniform_int_distribution<int>(0, 99)(random);
    const long funeral = chance(30) ? std::uniform_int_distribution<long>(0, rupees / 4)(random) : 0;
    const long debts = chance(30) ? std::uniform_int_distribution<long>(0, rupees / 4)(random) : 0;
    const long wills = chance(30) ? std::uniform_int_distribution<long>(0, rupees / 4)(random) : 0;
    f.Estate(std::to_string(rupees) + "." + (paise < 10 ? "0" : "") + std::to_string(paise), std::to_string(funeral),
             std::to_string(debts), std::to_string(wills));
}

// The case and its settlement, for a failure's message.
std::string Describe(const SettlementFixture& f, const settlement::Settlement& s)
{
    std::string text = "\n" + std::string(f.Session.Gender() == DeceasedGender::Female ? "female" : "male");
    for (int slot = 0; slot < HeirSlot::Count; ++slot)
        if (IsHeirSlot(slot) && f.Session.Boxes.Text[slot] != "0")
            text += " " + SlotCaption(slot, f.Session.Gender()) + "=" + f.Session.Boxes.Text[slot];
    for (int k = 0; k < ClassTwoBoxCount; ++k)
        if (f.Session.Boxes.Ticked[k]) text += " ticked " + std::to_string(k);
    text += "; net " + s.NetEstate;
    for (const settlement::Row& r : s.Rows) text += "\n  " + r.Heir + " " + r.Share + " " + r.Amount;
    return text;
}

TEST(SettlementProperties, HoldForManyGeneratedCases)
{
    std::mt19937 random(20261212);
    int settled = 0, comparedWithEngine = 0;
    for (int n = 0; n < 1000; ++n) {
        SettlementFixture f;
        Generate(f, random);
        const settlement::Settlement s = f.Settle();
        if (!s.DecisionFailure.empty() && s.Rows.empty()) continue;  // input rejected
        SCOPED_TRACE("case " + std::to_string(n) + ", estate " + f.Session.Boxes.Text[HeirSlot::GrossEstate]);
        ++settled;

        // The same settlement from the settlement's own run.
        const settlement::Settlement nominal = settlement::ComputeSettlement(f.Session, settlement::DecisionSource::Nominal);
        ASSERT_EQ(nominal.Rows.size(), s.Rows.size());
        for (std::size_t i = 0; i < s.Rows.size(); ++i) {
            EXPECT_EQ(nominal.Rows[i].Heir, s.Rows[i].Heir);
            EXPECT_EQ(nominal.Rows[i].Share, s.Rows[i].Share);
            EXPECT_EQ(nominal.Rows[i].Amount, s.Rows[i].Amount);
        }

        mpq_class shares = 0;
        mpz_class rowPaise = 0;
        for (const settlement::Row& row : s.Rows) {
            SCOPED_TRACE(row.Heir);
            shares += Fraction(row.Share);
            rowPaise += Paise(row.Amount);
            mpz_class personPaise = 0, least = Paise(row.Amount), most = 0;
            ASSERT_EQ(static_cast<int>(row.Persons.size()), row.Count);
            for (const settlement::Person& p : row.Persons) {
                const mpz_class v = Paise(p.Amount);
                personPaise += v;
                if (v < least) least = v;
                if (v > most) most = v;
                EXPECT_EQ(Fraction(p.Share) * row.Count, Fraction(row.Share));
            }
            if (row.Count > 0) {
                EXPECT_EQ(personPaise, Paise(row.Amount));
                EXPECT_LE(most - least, 1);
            }
            if (!row.ExcludedBy.empty()) EXPECT_EQ(row.Share, "0/1");
        }
        // Every rupee goes somewhere: to an heir, the distant kindred, or
        // the row that says it stays undistributed.
        EXPECT_EQ(shares, 1);
        if (s.Insolvent) {
            EXPECT_EQ(rowPaise, 0);
        } else {
            EXPECT_EQ(rowPaise, Paise(s.NetEstate));
        }

        // The engine's own amounts, where its report ran through.
        if (!f.Session.Reports.FullReportCompleted || s.Insolvent) continue;
        ++comparedWithEngine;
        const double net = f.Session.NetEstate();
        // Beside a spouse and the father the mother's rule takes a third of
        // what the spouse leaves with the spouse's amount rounded to whole
        // rupees first, as its narrative shows it; the engine's mother (and
        // the father's residue with her) then differ from the exact third by
        // up to a third of a rupee. The settlement keeps the exact fraction.
        const HeirCounts& h = f.Session.Heirs();
        const bool wholeRupeeRemainder = h.Mother > 0 && h.Father > 0 && (h.Husband > 0 || h.Wives > 0);
        const double tolerance = (wholeRupeeRemainder ? 0.34 : 0.01) + 1e-12 * net;
        for (const DistributionRow& engine : FinalDistribution(f.Session)) {
            if (engine.Count <= 0 && std::fabs(engine.Amount) < 1e-9 * std::max(1.0, net)) continue;
            const settlement::Row* mine = nullptr;
            for (const settlement::Row& r : s.Rows)
                if (r.Heir == engine.Heir) mine = &r;
            ASSERT_NE(mine, nullptr) << engine.Heir;
            const double amount = std::stod(mine->Amount);
            // Within a paisa, beside the rounding of the engine's doubles.
            EXPECT_NEAR(amount, engine.Amount, tolerance) << engine.Heir << Describe(f, s);
        }
    }
    EXPECT_GT(settled, 900);
    EXPECT_GT(comparedWithEngine, 800);
}

}  // namespace
}  // namespace qismora
