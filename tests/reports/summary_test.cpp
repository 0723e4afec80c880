/*
 * Tests BuildSummarizedShares, which turns a session's boxes, share amounts, fractions, residuary
 * flags and distribution totals into the SUMMARIZED SHARES text. The row cases plant results
 * directly with Share, flag setters and KindShareAmount instead of running the rules, so each row
 * format can be reached alone. Rows read "Caption = count (amount)- Kind", where sharers add their
 * fraction and residuaries print "Resid (Asaba') " with a trailing space. The totals test sets the
 * Dist figures only and checks the rounded totals, the doctrine note and two SummaryTable entries.
 */
#include <gtest/gtest.h>

#include <functional>

#include "reports/reports.h"
#include "support/session_fixture.h"

namespace qismora::testing {
namespace {

const std::string CRLF = "\r\n";

// The summary around its row lines.
std::string Summary(const std::string& lines, const std::string& total, const std::string& residue,
                    const std::string& note = "")
{
    return CRLF + "SUMMARIZED SHARES:" + CRLF + lines + CRLF +
           "NOTE:- ONLY ENTITLED RESIDUARIES [ASABA'T] WILL SHARE THE RESIDUE IF ANY." + CRLF + CRLF +
           "TOTAL SHARED = " + total + CRLF + "RESIDUE = " + residue + CRLF + note;
}

// The fraction parts are narrowed to int16_t, so test numerators and denominators must stay within
// -32768..32767.
void Share(CaseSession& s, HeirGroup g, double amount, int n, int d)
{
    s.Shares.Amount(g) = amount;
    s.Shares.SetFraction(g, static_cast<std::int16_t>(n), static_cast<std::int16_t>(d));
}

struct RowCase {
    const char* Name;
    std::function<void(SessionFixture&)> Setup;
    std::string Lines;
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.Name; }

class SummaryRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(SummaryRows, PrintsTheRowsOfTheBoxesAboveZero)
{
    SessionFixture f;
    GetParam().Setup(f);
    BuildSummarizedShares(f.Session);
    // Row cases never touch the Dist totals, so both stay "0".
    EXPECT_EQ(f.Session.Reports.SummarizedShares, Summary(GetParam().Lines, "0", "0"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SummaryRows,
    ::testing::Values(
        RowCase{"NoHeirs", [](SessionFixture&) {}, ""},
        RowCase{"WifeAsSharer",
                [](SessionFixture& f) {
                    f.Type(1, "1");
                    // Counting the wife and giving her group an amount and fraction fills the row
                    // as "(2325)- Sharer (1/8)".
                    f.Session.Heirs().Wives = 1;
                    Share(f.Session, HeirGroup::Wife, 2325, 1, 8);
                },
                "Wives = 1 (2325)- Sharer (1/8)" + CRLF},
        // A spouse box that holds a number while neither spouse is counted.
        RowCase{"SpouseNotCounted", [](SessionFixture& f) { f.Type(1, "1"); },
                "Wives = 1 (0)- Sharer (0/1)" + CRLF},
        RowCase{"HusbandAsSharer",
                [](SessionFixture& f) {
                    SwitchGender(f.Session, 1);
                    f.Type(1, "1");
                    f.Session.Heirs().Husband = 1;
                    Share(f.Session, HeirGroup::Husband, 2500, 1, 4);
                },
                "Husband = 1 (2500)- Sharer (1/4)" + CRLF},
        // The sons' amount is 0 in the selected report: the reset clears it.
        RowCase{"SonsAndTheirSons",
                [](SessionFixture& f) {
                    // No amounts are set for these boxes, so every one prints 0 and the residuary
                    // kind.
                    f.Type(2, "1");
                    f.Type(4, "2");
                    f.Type(6, "3");
                },
                "Sons = 1 (0)- Resid (Asaba') " + CRLF + "Grand Sons = 2 (0)- Resid (Asaba') " + CRLF +
                    "Great grand Sons = 3 (0)- Resid (Asaba') " + CRLF},
        RowCase{"DaughtersWithSon",
                [](SessionFixture& f) {
                    f.Type(3, "2");
                    Share(f.Session, HeirGroup::Daughters, 0, 0, 1);
                    // The flag turns the daughters' row into a residuary with no fraction, even
                    // though a 0/1 fraction is set.
                    f.Session.Flags.Set(ResiduaryFlag::DaughterWithSon);
                },
                "Daughters = 2 (0)- Resid (Asaba') " + CRLF},
        RowCase{"DaughtersAsSharers",
                [](SessionFixture& f) {
                    f.Type(3, "2");
                    Share(f.Session, HeirGroup::Daughters, 4000, 2, 3);
                },
                "Daughters = 2 (4000)- Sharer (2/3)" + CRLF},
        RowCase{"GranddaughtersByTheirFlags",
                [](SessionFixture& f) {
                    f.Type(5, "1");
                    f.Type(7, "1");
                    Share(f.Session, HeirGroup::SonsDaughters, 0, 0, 1);
                    Share(f.Session, HeirGroup::SonsSonsDaughters, 1000, 1, 6);
                    // With this flag, the box 5 row prints as a residuary, while the box 7 row
                    // keeps its sharer amount and 1/6.
                    f.Session.Flags.Set(ResiduaryFlag::SonsSonsSonWithSonsDaughter);
                },
                "Grand Daughters = 1 (0)- Resid (Asaba') " + CRLF + "Gt. gnd. Daughter = 1 (1000)- Sharer (1/6)" +
                    CRLF},
        RowCase{"FatherWithADaughterTakesSixthAndResidue",
                [](SessionFixture& f) {
                    f.Type(13, "1");
                    Share(f.Session, HeirGroup::Father, 100, 1, 6);
                    f.Session.Rules.KindShareAmount[13] = 100;
                    // This flag gives the father the residuary kind followed by "(1/6+)": his
                    // sixth plus the residue.
                    f.Session.Flags.Set(ResiduaryFlag::UltimateFatherWithSixth);
                },
                "Father = 1 (100)- Resid (Asaba') (1/6+)" + CRLF},
        RowCase{"FatherWithoutDescendantsIsAPureResiduary",
                [](SessionFixture& f) {
                    f.Type(13, "1");
                    Share(f.Session, HeirGroup::Father, 0, 0, 1);
                    f.Session.Flags.Set(ResiduaryFlag::UltimateFather);
                },
                "Father = 1 (0)- Resid (Asaba') " + CRLF},
        // The grandfather takes the sixth beside a son; the father's box is
        // empty of heirs.
        RowCase{"GrandfatherAsSharer",
                [](SessionFixture& f) {
                    f.Type(14, "1");
                    // The grandfather's row takes its fraction from the Father group. Its 1000 is
                    // placed both there and in KindShareAmount[14].
                    Share(f.Session, HeirGroup::Father, 1000, 1, 6);
                    f.Session.Rules.KindShareAmount[14] = 1000;
                },
                "Grand Father = 1 (1000)- Sharer (1/6)" + CRLF},
        RowCase{"TwoGrandmothersShareTheSixth",
                [](SessionFixture& f) {
                    f.Type(17, "1");
                    f.Type(19, "1");
                    Share(f.Session, HeirGroup::TrueGrandmother, 100, 1, 6);
                    f.Session.Rules.KindShareAmount[19] = 100;
                    // Each grandmother's row shows "(C)" for its amount. A combined row then
                    // carries the head count and combination as "(2/FM+MM)" with the shared 100
                    // and 1/6.
                    f.Session.Rules.GrandmotherHeadCount = 2;
                    f.Session.Rules.GrandmotherCombination = "FM+MM";
                },
                "Mother's Mother = 1 (C)- Sharer (1/6)" + CRLF + "Father's Mother = 1 (C)- Sharer (1/6)" + CRLF +
                    "TrueGr. Mother (2/FM+MM) = (100)- Sharer (1/6)" + CRLF},
        // Excluded grandmothers have no amount: no combined line.
        RowCase{"ExcludedGrandmotherHasNoCombinedLine",
                [](SessionFixture& f) {
                    f.Type(17, "1");
                    // With an amount of 0 there is no combined row; the single row still shows its
                    // 0/1 fraction.
                    Share(f.Session, HeirGroup::TrueGrandmother, 0, 0, 1);
                },
                "Mother's Mother = 1 (C)- Sharer (0/1)" + CRLF},
        RowCase{"FullSiblingsAsResiduaries",
                [](SessionFixture& f) {
                    f.Type(22, "1");
                    f.Type(23, "2");
                    Share(f.Session, HeirGroup::FullBrothers, 0, 0, 1);
                    Share(f.Session, HeirGroup::FullSisters, 0, 0, 1);
                    f.Session.Flags.Set(ResiduaryFlag::FullBrotherAndSister);
                },
                "Brothers (Full) = 1 (0)- Resid (Asaba') " + CRLF + "Sisters (Full) = 2 (0)- Resid (Asaba') " + CRLF},
        RowCase{"SiblingsAsSharers",
                [](SessionFixture& f) {
                    // Boxes 22, 23, 30, 31, 32, 33 print in that order as full brothers, full
                    // sisters, consanguine sister, consanguine brother, uterine sisters and
                    // uterine brothers. Without a residuary flag, all of them are sharers, even at
                    // 0/1.
                    for (int slot : {22, 23, 30, 31, 32, 33}) f.Type(slot, "1");
                    Share(f.Session, HeirGroup::FullBrothers, 0, 0, 1);
                    Share(f.Session, HeirGroup::FullSisters, 3000, 1, 2);
                    Share(f.Session, HeirGroup::ConsanguineSisters, 1000, 1, 6);
                    Share(f.Session, HeirGroup::ConsanguineBrothers, 0, 0, 1);
                    Share(f.Session, HeirGroup::UterineSisters, 500, 1, 12);
                    Share(f.Session, HeirGroup::UterineBrothers, 500, 1, 12);
                },
                "Brothers (Full) = 1 (0)- Sharer (0/1)" + CRLF + "Sisters (Full) = 1 (3000)- Sharer (1/2)" + CRLF +
                    "Consanguine Sister = 1 (1000)- Sharer (1/6)" + CRLF + "Consang. Brother = 1 (0)- Sharer (0/1)" +
                    CRLF + "Uterine Sisters = 1 (500)- Sharer (1/12)" + CRLF +
                    "Uterine Brothers = 1 (500)- Sharer (1/12)" + CRLF},
        RowCase{"ConsanguineSiblingsWithDaughters",
                [](SessionFixture& f) {
                    f.Type(30, "1");
                    f.Type(31, "1");
                    // The flag alone makes both consanguine rows residuaries; no Share call is
                    // needed.
                    f.Session.Flags.Set(ResiduaryFlag::ConsanguineSiblingsWithDaughters);
                },
                "Consanguine Sister = 1 (0)- Resid (Asaba') " + CRLF + "Consang. Brother = 1 (0)- Resid (Asaba') " +
                    CRLF},
        // Only the nearest ticked class-II residuary is listed.
        RowCase{"NearestClassTwoResiduaryOnly",
                [](SessionFixture& f) {
                    // The row shows "(P)" in place of a count, and unlike box rows it has no space
                    // after "Resid (Asaba')".
                    f.Session.Boxes.Ticked[4] = true;  // Full Uncle
                    f.Session.Boxes.Ticked[0] = true;  // Full Brother's son
                },
                "Full Brother's son = (P)- Resid (Asaba')" + CRLF}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(SummaryTotals, ShowTotalResidueAndTheDoctrineNote)
{
    // Totals print rounded to whole numbers, halves away from zero: 14083.4 gives "14083", -500.5
    // gives "-501". The note appears only for Aul and Radd; AulWithResiduaries gets none despite
    // its negative residue.
    const struct {
        AulRaddState State;
        double Total, Residue;
        std::string TotalText, ResidueText, Note;
    } cases[] = {
        {AulRaddState::Aul, 14083.4, -1083.4, "14083", "-1083", CRLF + "\tAPPLY AUL DOCTRINE" + CRLF + CRLF},
        {AulRaddState::Radd, 8000, 4000, "8000", "4000", CRLF + "\tAPPLY RADD DOCTRINE" + CRLF + CRLF},
        {AulRaddState::AulWithResiduaries, 10500.5, -500.5, "10501", "-501", ""},
        {AulRaddState::None, 2500, 7500, "2500", "7500", ""},
    };
    for (const auto& c : cases) {
        SessionFixture f;
        f.Session.Dist.State = c.State;
        f.Session.Dist.TotalSharesAmount = c.Total;
        f.Session.Dist.ResidueAmount = c.Residue;
        BuildSummarizedShares(f.Session);
        // The state name is streamed so a failing loop iteration shows which case it was.
        EXPECT_EQ(f.Session.Reports.SummarizedShares, Summary("", c.TotalText, c.ResidueText, c.Note))
            << AulRaddStateName(c.State);
        // The class-II rows carry the residue as residuaries.
        EXPECT_EQ(f.Session.Reports.SummaryTable[34].SummaryAmount, c.Residue);
        EXPECT_EQ(f.Session.Reports.SummaryTable[45].SummaryKind, "Resid (Asaba') ");
    }
}

}  // namespace
}  // namespace qismora::testing
