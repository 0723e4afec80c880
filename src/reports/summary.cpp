// The summary at the end of the selected report: one line per input with
// heirs (count, amount, sharer or residuary, fraction), the grandmothers'
// combined line, the class-II residuary, the totals and the doctrine note.
#include "case/case_record.h"
#include "reports/report_support.h"
#include "reports/reports.h"
#include "rules/notation.h"

namespace qismora {

namespace {

constexpr const char* kSharer = "Sharer ";
constexpr const char* kResid = "Resid (Asaba') ";
constexpr int kClassTwoFirstRow = 34;

std::string Fraction(const ShareTable& t, HeirGroup g, const char* tail = ")")
{
    return "(" + count(t.Numerator(g)) + "/" + count(t.Denominator(g)) + tail;
}

void SetSharer(CaseSession& s, int row, double amount, HeirGroup g)
{
    s.Reports.SummaryTable[row] = {amount, kSharer, Fraction(s.Shares, g)};
}

void SetResid(CaseSession& s, int row, double amount)
{
    s.Reports.SummaryTable[row] = {amount, kResid, ""};
}

// Sharer of group g unless one of the residuary flags is set.
void SetByFlags(CaseSession& s, int row, HeirGroup g, std::initializer_list<ResiduaryFlag> flags)
{
    for (ResiduaryFlag f : flags) {
        if (s.Flags.IsSet(f)) {
            SetResid(s, row, s.Shares.Amount(g));
            return;
        }
    }
    SetSharer(s, row, s.Shares.Amount(g), g);
}

// The father, grandfather and great-grandfather rows: a pure residuary shows
// no fraction, a sharer with the residue besides shows "(n/d+)".
void SetFatherRow(CaseSession& s, int row)
{
    const double a = s.Rules.KindShareAmount[row];
    const bool pure = s.Flags.IsSet(ResiduaryFlag::UltimateFather);
    const bool withSixth = s.Flags.IsSet(ResiduaryFlag::UltimateFatherWithSixth);
    if (!(pure || withSixth) || a <= 0.0) {
        if (a != 0.0 || !pure) SetSharer(s, row, a, HeirGroup::Father);
        else SetResid(s, row, a);
    } else {
        s.Reports.SummaryTable[row] = {a, kResid, Fraction(s.Shares, HeirGroup::Father, "+)")};
    }
}

// caption + " = " + box text + " (" + amount + ")- " + kind + fraction.
std::string AmountLine(const CaseSession& s, int row)
{
    const SummaryRow& r = s.Reports.SummaryTable[row];
    return SlotCaption(row, s.Gender()) + " = " + s.Boxes.Text[row] + " (" + money(r.SummaryAmount) + ")- " +
           r.SummaryKind + r.SummaryFraction + CRLF;
}

// A row is listed only when its box holds a number above 0; a box that
// cannot be read leaves its line out.
bool Listed(const CaseSession& s, int row) { return BoxAboveZero(s.Boxes.Text[row]); }

std::string DoctrineNote(AulRaddState state)
{
    if (state == AulRaddState::Radd) return std::string(CRLF) + TAB + "APPLY RADD DOCTRINE" + CRLF + CRLF;
    if (state == AulRaddState::Aul) return std::string(CRLF) + TAB + "APPLY AUL DOCTRINE" + CRLF + CRLF;
    return "";
}

}  // namespace

void FillSummaryTable(CaseSession& s)
{
    const HeirCounts& h = s.Heirs();
    const ShareTable& t = s.Shares;
    const double eachSon = s.Dist.EachSonAmount;

    if (h.Wives > 0) SetSharer(s, 1, t.Amount(HeirGroup::Wife), HeirGroup::Wife);
    else if (h.Husband >= 1) SetSharer(s, 1, t.Amount(HeirGroup::Husband), HeirGroup::Husband);
    else s.Reports.SummaryTable[1] = {0.0, kSharer, "(0/1)"};

    SetResid(s, 2, eachSon);
    SetByFlags(s, 3, HeirGroup::Daughters, {ResiduaryFlag::DaughterWithSon});
    SetResid(s, 4, eachSon);
    SetByFlags(s, 5, HeirGroup::SonsDaughters,
               {ResiduaryFlag::SonsSonsSonWithSonsDaughter, ResiduaryFlag::SonsDaughterWithEqualSonsSon,
                ResiduaryFlag::SonsDaughterWithLowerSonsSon});
    SetResid(s, 6, eachSon);
    SetByFlags(s, 7, HeirGroup::SonsSonsDaughters,
               {ResiduaryFlag::SonsSonsDaughterWithSonsDaughter, ResiduaryFlag::SonsSonsDaughterWithEqualSonsSon});

    for (int row = HeirSlot::Father; row <= HeirSlot::GreatGrandFather; ++row) SetFatherRow(s, row);
    SetSharer(s, HeirSlot::Mother, t.Amount(HeirGroup::Mother), HeirGroup::Mother);
    for (int row = HeirSlot::MothersMother; row <= HeirSlot::FathersGrandMother; ++row)
        SetSharer(s, row, s.Rules.KindShareAmount[row], HeirGroup::TrueGrandmother);

    SetByFlags(s, HeirSlot::FullBrothers, HeirGroup::FullBrothers,
               {ResiduaryFlag::FullSiblingsWithDaughters, ResiduaryFlag::FullBrotherAndSister,
                ResiduaryFlag::FullBrother});
    SetByFlags(s, HeirSlot::FullSisters, HeirGroup::FullSisters,
               {ResiduaryFlag::FullBrotherAndSister, ResiduaryFlag::FullSisterWithDaughters,
                ResiduaryFlag::FullSiblingsWithDaughters});
    SetByFlags(s, HeirSlot::ConsanguineSisters, HeirGroup::ConsanguineSisters,
               {ResiduaryFlag::ConsanguineSiblingsWithDaughters, ResiduaryFlag::ConsanguineBrotherAndSister,
                ResiduaryFlag::ConsanguineSisterWithDaughters});
    SetByFlags(s, HeirSlot::ConsanguineBrothers, HeirGroup::ConsanguineBrothers,
               {ResiduaryFlag::ConsanguineSiblingsWithDaughters, ResiduaryFlag::ConsanguineBrother,
                ResiduaryFlag::ConsanguineBrotherAndSister});
    SetSharer(s, HeirSlot::UterineSisters, t.Amount(HeirGroup::UterineSisters), HeirGroup::UterineSisters);
    SetSharer(s, HeirSlot::UterineBrothers, t.Amount(HeirGroup::UterineBrothers), HeirGroup::UterineBrothers);

    // The class-II residuaries: the residue, as residuaries; the fraction
    // column of these rows is left as it was.
    for (int k = 0; k < ClassTwoBoxCount; ++k) {
        SummaryRow& row = s.Reports.SummaryTable[kClassTwoFirstRow + k];
        row.SummaryAmount = s.Dist.ResidueAmount;
        row.SummaryKind = kResid;
    }
}

void BuildSummarizedShares(CaseSession& s)
{
    FillSummaryTable(s);
    std::string lines;

    for (int row : {1, 2, 3, 4, 5, 6, 7, 13, 14, 15, 16})
        if (Listed(s, row)) lines += AmountLine(s, row);

    // The grandmothers share one sixth between them: each row without an
    // amount, then the combined line with the amount of the last row that
    // has one.
    const SummaryRow* combined = nullptr;
    for (int row = HeirSlot::MothersMother; row <= HeirSlot::FathersGrandMother; ++row) {
        if (!Listed(s, row)) continue;
        const SummaryRow& r = s.Reports.SummaryTable[row];
        lines += SlotCaption(row, s.Gender()) + " = " + s.Boxes.Text[row] + " (C)- " + r.SummaryKind +
                 r.SummaryFraction + CRLF;
        if (r.SummaryAmount > 0.0) combined = &r;
    }
    if (combined)
        lines += "TrueGr. Mother (" + count(s.Rules.GrandmotherHeadCount) + "/" + s.Rules.GrandmotherCombination +
                 ") = (" + money(combined->SummaryAmount) + ")- " + combined->SummaryKind +
                 combined->SummaryFraction + CRLF;

    for (int row : {22, 23, 30, 31, 32, 33})
        if (Listed(s, row)) lines += AmountLine(s, row);

    // Only the nearest ticked class-II residuary is listed.
    for (int k = 0; k < ClassTwoBoxCount; ++k) {
        if (s.Boxes.Ticked[k]) {
            lines += std::string(ClassTwoCaptions[k]) + " = (P)- Resid (Asaba')" + CRLF;
            break;
        }
    }

    s.Reports.SummarizedShares = std::string(CRLF) + "SUMMARIZED SHARES:" + CRLF + lines + CRLF +
                                 "NOTE:- ONLY ENTITLED RESIDUARIES [ASABA'T] WILL SHARE THE RESIDUE IF ANY." + CRLF +
                                 CRLF + "TOTAL SHARED = " + money(s.Dist.TotalSharesAmount) + CRLF +
                                 "RESIDUE = " + money(s.Dist.ResidueAmount) + CRLF + DoctrineNote(s.Dist.State);
}

}  // namespace qismora
