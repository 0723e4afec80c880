// Full brothers and full sisters. Any male of the male line (son, son's son,
// son's son's son, father and his fathers) shuts both out. A full brother
// is only ever a residuary. A full sister is a sharer (one half alone, two
// thirds for two or more) when there is neither a full brother nor a female
// descendant, and a residuary beside either of them.
#include <string>

#include "rules/notation.h"
#include "rules/rules.h"
#include "rules/share_outcome.h"
#include "rules/sibling_lists.h"

namespace qismora {

using namespace std::string_literals;

// Fills the catalogue with the B and S keys that DecideFullBrothers and DecideFullSisters fetch
// with Get, so a key renamed here must also be renamed where it is read.
void AddFullSiblingEntries(ExplanationCatalogue& catalogue)
{
    // B0 and S0 are this heading alone; the deciding code appends the male-line list and then B1
    // or S1 after it.
    const std::string opening = std::string(LeftTheFollowing) + CRLF + CRLF;
    const std::string noMaleLine = NoMaleLineOpening;

    // The full brothers.
    catalogue.Add("B0", opening);
    catalogue.Add("B1", CannotSucceed("FULL Brother", "Full Brother"));
    // B2 and S2 head the female-descendant case, and FemaleDescendantList is appended between them
    // and B3 or S3.
    catalogue.Add("B2", noMaleLine + " BUT has the following:" + CRLF);
    catalogue.Add("B3",
                  "In presence of ANY one of above, the daughters/ descending daughters will take their share first "
                  "and the FULL Brother (with Full Sister, if alive) will succeed as Residuary (Asaba')."s +
                      CRLF + CRLF + ShareAsResiduary("Full Brother"));
    catalogue.Add("B4", NotLeftAny("FULL Brother", "Full Brother"));
    catalogue.Add("B5", noMaleLine +
                            ", Daughters/ descending Daughters BUT has left FULL Brother(s) and FULL Sister(s):" +
                            CRLF);
    catalogue.Add("B6",
                  CRLF + "Under the above condition the FULL Brother will succeed as a Residuary (Asaba') with the "
                         "Full Sister."s +
                      CRLF + CRLF + ShareAsResiduary("Full Brother"));
    catalogue.Add("B7", noMaleLine + ", Daughters/ descending Daughters and FULL Sister(s):" + CRLF);
    catalogue.Add("B8", CRLF + "In absence of ALL of above, the FULL Brother will succeed as a Residuary (Asaba')."s +
                            CRLF + CRLF + ShareAsResiduary("Full Brother"));

    // The full sisters.
    catalogue.Add("S0", opening);
    catalogue.Add("S1", CannotSucceed("FULL Sister", "Full Sister"));
    catalogue.Add("S2", noMaleLine + " BUT has the following:" + CRLF);
    catalogue.Add("S3",
                  CRLF + "In presence of ANY one of above, the FULL Sister will succeed as a Residuary (Asaba') with "
                         "Full Brother. Daughter(s)/ descending daughter(s) will take their share."s +
                      CRLF + CRLF + ShareAsResiduary("Full Sister"));
    catalogue.Add("S4", NotLeftAny("FULL Sister", "Full Sister"));
    catalogue.Add("S5", noMaleLine + ", Daughters, descending Daughters BUT has left FULL Brother(s):" + CRLF);
    catalogue.Add("S6",
                  CRLF + "Under the above condition and in presence of Full Brother, the FULL Sister will succeed as "
                         "a Residuary (Asaba') with the Full Brother."s +
                      CRLF + CRLF + ShareAsResiduary("Full Sister"));
    catalogue.Add("S7", noMaleLine + ", Daughters, descending Daughters and FULL Brother(s)." + CRLF);
    catalogue.Add("S8", CRLF + "In absence of ALL of above, the FULL Sister will succeed as a SHARER."s + CRLF + CRLF +
                            "If number of Full Sisters is one she will get one half (1/2) and if more than one then "
                            "two third (2/3) in the net estate wealth as a SHARER." +
                            CRLF);
    // S9 covers female descendants with no full brother, so unlike S2 it is not followed by a list
    // of the female descendants.
    catalogue.Add("S9", noMaleLine + " BUT has left FULL Sister(s) with daughter(s)/ descending daughter(s).:" + CRLF);
    catalogue.Add("S10",
                  CRLF + "Under the above conditions, daughter(s)/ descending daughter(s) will take their shares and "
                         "the FULL Sister will succeed as a Residuary (Asaba')."s +
                      CRLF + CRLF + ShareAsResiduary("Full Sister"));
}

namespace {

// The checks run in a fixed order. A zero count comes first, so the rest may assume at least one
// brother; the male line shuts him out before female descendants or sisters are looked at. Every
// case that does not shut him out returns a residuary, and the flag passed to MarkResiduary names
// who shares the residue with him. MarkResiduary's result is appended to the explanation.
ShareOutcome DecideFullBrothers(CaseSession& s)
{
    const HeirCounts& h = s.Heirs();
    const ExplanationCatalogue& c = s.Catalogue;

    if (h.FullBrothers <= 0) return NilShare(c.Get("B4") + CRLF + TAB + "NIL");
    if (MaleLinePresent(h)) return NilShare(c.Get("B0") + MaleLineList(h) + c.Get("B1") + CRLF + TAB + "NIL");
    if (FemaleDescendantPresent(h)) {
        // With or without full sisters: the female descendants take their
        // shares first and the full siblings the residue.
        return ResiduaryShare(c.Get("B2") + CRLF + FemaleDescendantList(h) + c.Get("B3") +
                              MarkResiduary(s, ResiduaryFlag::FullSiblingsWithDaughters));
    }
    // No female descendants but full sisters: FullBrotherAndSister is the same flag
    // DecideFullSisters sets in its matching case, so the two rules agree on who shares the
    // residue.
    if (h.FullSisters > 0)
        return ResiduaryShare(c.Get("B5") + c.Get("B6") + MarkResiduary(s, ResiduaryFlag::FullBrotherAndSister));
    // Only full brothers remain; B7 and B8 explain that no full sister or female descendant is
    // present.
    return ResiduaryShare(c.Get("B7") + c.Get("B8") + MarkResiduary(s, ResiduaryFlag::FullBrother));
}

// The full sisters' decision, and the line that the pane adds below a
// sharer's explanation without it being stored.
struct FullSisterDecision {
    // The group's share as recorded. For sharers its amount is the whole group's total, not one
    // sister's part.
    ShareOutcome Outcome;
    // Empty in every nil and residuary case; only the two sharer cases fill it.
    std::string AmountLine;
};

FullSisterDecision DecideFullSisters(CaseSession& s)
{
    const HeirCounts& h = s.Heirs();
    const ExplanationCatalogue& c = s.Catalogue;

    // Returning here means every later branch has at least one full sister.
    if (h.FullSisters < 1) return {NilShare(c.Get("S4") + CRLF + TAB + "NIL"), ""};
    if (MaleLinePresent(h)) return {NilShare(c.Get("S0") + MaleLineList(h) + c.Get("S1") + CRLF + TAB + "NIL"), ""};
    // With female descendants she is always a residuary. The flag depends on a full brother:
    // FullSiblingsWithDaughters, the one DecideFullBrothers sets, when he is present;
    // FullSisterWithDaughters when he is not.
    if (FemaleDescendantPresent(h)) {
        if (h.FullBrothers < 1)
            return {ResiduaryShare(c.Get("S9") + c.Get("S10") +
                                   MarkResiduary(s, ResiduaryFlag::FullSisterWithDaughters)),
                    ""};
        return {ResiduaryShare(c.Get("S2") + CRLF + FemaleDescendantList(h) + c.Get("S3") +
                               MarkResiduary(s, ResiduaryFlag::FullSiblingsWithDaughters)),
                ""};
    }
    // Neither a full brother nor a female descendant is present, and the male line was ruled out
    // above, so she takes a fixed share.
    if (h.FullBrothers < 1) {
        const std::string text = c.Get("S7") + c.Get("S8");
        // Because of the early return, FullSisters < 2 here means exactly one sister.
        if (h.FullSisters < 2) {
            // For example, a divisible estate of 1200 gives her 600, shown in AmountLine with
            // "(1/2)".
            const double amount = DivisibleEstate(s) / 2;
            return {FixedShare(text, 1, 2, amount),
                    CRLF + "Since there is only one Full Sister, she will receive:"s + CRLF + CRLF + TAB +
                        money(amount) + "  (1/2)" + CRLF};
        }
        // Multiplying before dividing keeps the total as 2/3 of the estate: 1200 gives 800 for the
        // group. With three sisters AmountLine shows 266.67 each, while the outcome keeps 800.
        const double amount = (DivisibleEstate(s) * 2) / 3;
        return {FixedShare(text, 2, 3, amount),
                CRLF + "Since number of Full Sisters is "s + count(h.FullSisters) + ". So each sister will get:" +
                    CRLF + CRLF + TAB + money(amount / h.FullSisters) + CRLF};
    }
    // Reached only with a full brother and no female descendants; she joins him under his flag
    // rather than taking a sharer's fraction.
    return {ResiduaryShare(c.Get("S5") + c.Get("S6") + MarkResiduary(s, ResiduaryFlag::FullBrotherAndSister)), ""};
}

}  // namespace

void FullBrothersRule(CaseSession& s)
{
    s.View.Label2 = "FULL BROTHER'S SHARE";
    // The outcome is kept in a local so that its fraction can be passed on as the pane's closing
    // line.
    const ShareOutcome outcome = DecideFullBrothers(s);
    // The brothers' pane always closes with their fraction.
    RecordOutcome(s, HeirGroup::FullBrothers, outcome, frac(outcome.Numerator, outcome.Denominator));
}

void FullSistersRule(CaseSession& s)
{
    s.View.Label2 = "FULL SISTER'S SHARE";
    // AmountLine becomes RecordOutcome's closing text, so nil and residuary panes get nothing
    // added after the explanation.
    const FullSisterDecision decision = DecideFullSisters(s);
    RecordOutcome(s, HeirGroup::FullSisters, decision.Outcome, decision.AmountLine);
}

}  // namespace qismora
