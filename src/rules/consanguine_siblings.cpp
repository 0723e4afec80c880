// Consanguine sisters and brothers: the deceased's siblings through the
// father only. The male line shuts both out. A consanguine sister is also
// shut out by a full brother, by a full sister who is a residuary beside
// female descendants, or by two or more full sisters; beside exactly one
// full sister she takes one sixth, completing two thirds. A consanguine
// brother takes her with him as a residuary in every case where she is not
// shut out by a nearer heir, also beside full sisters. Alone she takes one half (one) or two thirds (two
// or more); beside a consanguine brother or female descendants she is a
// residuary. A consanguine brother is only ever a residuary; his rule does
// not look at the full siblings, whose claim the residue division weighs
// first.
#include <string>

#include "rules/notation.h"
#include "rules/rules.h"
#include "rules/share_outcome.h"
#include "rules/sibling_lists.h"

namespace qismora {

using namespace std::string_literals;

void AddConsanguineSiblingEntries(ExplanationCatalogue& catalogue)
{
    const std::string opening = std::string(LeftTheFollowing) + CRLF + CRLF;
    const std::string noMaleLine = NoMaleLineOpening;
    const std::string noDescendants = NoDescendantsOrAscendants;
    const std::string noSonsOrAscendants =
        "In the case under examination, the deceased has NOT left son, son's son, son's son's son, Father, Father's "
        "Father, Father's Father's Father";
    const std::string brotherAsResiduary =
        "The share of Consanguine Brother in the net estate wealth will be as Residuary (Asaba')."s + CRLF;

    // The consanguine sisters.
    catalogue.Add("C0", opening);
    catalogue.Add("C1", CRLF +
                            "In presence of ANY one of above OR more than one FULL sister the Consanguine Sister can "
                            "not succeed."s +
                            CRLF + CRLF +
                            "So, the share of Consanguine Sister in the net estate wealth will be Zero." + CRLF);
    catalogue.Add("C2", noDescendants + "Full brother EXCEPT ONE FULL sister." + CRLF);
    catalogue.Add("C3", CRLF +
                            "In absence of ALL above BUT with one FULL sister the Consanguine Sister succeeds as a "
                            "sharer."s +
                            CRLF + CRLF +
                            "The share of Consanguine Sister in the net estate wealth will be one sixth (1/6) i.e." +
                            CRLF);
    catalogue.Add("C4", NotLeftAny("Consanguine Sister", "Consanguine Sister"));
    catalogue.Add("C5", noMaleLine +
                            ", daughter(s)/ descending Daughters, FULL Brother or Sister BUT has left a Consanguine "
                            "Brother:" +
                            CRLF);
    catalogue.Add("C6", CRLF +
                            "In presence of Consanguine Brother, the Consanguine Sister will succeed as a Residuary "
                            "(Asaba') with the Consanguine Brother."s +
                            CRLF + CRLF + ShareAsResiduary("Consanguine Sister"));
    catalogue.Add("C7", noMaleLine +
                            ", daughter(s)/ descending Daughters, FULL Brother or Sister or Consanguine Brother:" +
                            CRLF);
    catalogue.Add("C8", CRLF + "In absence of ALL of above, the Consanguine Sister will succeed as a SHARER."s +
                            CRLF + CRLF +
                            "If number of Consanguine Sisters is one she will get one half (1/2) and if more than "
                            "one then two third (2/3) in the net estate wealth as a SHARER." +
                            CRLF);
    catalogue.Add("C9", noSonsOrAscendants +
                            ", Full brother, Full sister EXCEPT daughter(s)/ descending daughter(s) and consanguine "
                            "Brother(s)." +
                            CRLF + CRLF +
                            "Under the above condition, the daughter(s)/ descending daughter(s) will take their "
                            "share and the consanguine sister will receive as Residuary (Asaba') with consanguine "
                            "Brother.");
    catalogue.Add("C10", noSonsOrAscendants +
                             ", Full brother, Full sister, consanguine Brother EXCEPT daughter(s)/ descending "
                             "daughter(s)." +
                             CRLF + CRLF +
                             "Under the above condition, the daughter(s)/ descending daughter(s) will take their "
                             "share and the consanguine sister will receive as Residuary (Asaba').");

    // Full sister(s) and a consanguine brother: the full sisters take their
    // half or two thirds, the consanguine sister goes with her brother.
    catalogue.Add("C11", noDescendants + "Full brother BUT has left Full sister(s) and Consanguine Brother." + CRLF);
    catalogue.Add("C12", CRLF +
                             "The Full sister(s) will take their share as Quranic Sharer (Zawil-Farooz). In presence "
                             "of Consanguine Brother, the Consanguine Sister will not take one sixth (1/6) as a "
                             "sharer but will succeed as a Residuary (Asaba') with the Consanguine Brother."s +
                             CRLF + CRLF + ShareAsResiduary("Consanguine Sister"));

    // The consanguine brothers.
    catalogue.Add("K0", opening);
    catalogue.Add("K1", CannotSucceed("Consanguine Brother", "Consanguine Brother"));
    catalogue.Add("K2", noDescendants + "Full brother EXCEPT Consanguine sister(s)." + CRLF);
    catalogue.Add("K3", CRLF +
                            "In absence of ALL above BUT with the Consanguine Sister, the Consanguine Brother will "
                            "succeed as a Residuary (Asaba') with Consanguine Sister(s)."s +
                            CRLF + CRLF + brotherAsResiduary);
    catalogue.Add("K4", NotLeftAny("Consanguine Brother", "Consanguine Brother"));
    catalogue.Add("K5", noDescendants + "Consanguine sister." + CRLF);
    catalogue.Add("K6", CRLF + "In absence of ALL above, the Consanguine Brother will succeed as Residuary (Asaba')."s +
                            CRLF + CRLF + brotherAsResiduary);
    catalogue.Add("K9", noSonsOrAscendants + "." + CRLF);
    catalogue.Add("K10", CRLF +
                             "The daughter(s)/ descending daughter(s), if present, will take their share and the "
                             "Consanguine Brother will receive as Residuary (Asaba')."s +
                             CRLF + CRLF + brotherAsResiduary);
}

namespace {

ShareOutcome DecideConsanguineSisters(CaseSession& s)
{
    const HeirCounts& h = s.Heirs();
    const ExplanationCatalogue& c = s.Catalogue;
    const bool daughters = FemaleDescendantPresent(h);

    if (h.ConsanguineSisters < 1) return NilShare(c.Get("C4") + CRLF + TAB + "NIL");
    // Two or more full sisters take the two thirds and shut her out, unless
    // a consanguine brother makes her a residuary with him.
    if (MaleLinePresent(h) || h.FullBrothers > 0 || (h.FullSisters > 1 && h.ConsanguineBrothers == 0)) {
        // The list names the full brothers but not the full sisters, also
        // when two or more full sisters are the cause.
        return NilShare(c.Get("C0") + MaleLineList(h) + "Full Brother = " + count(h.FullBrothers) + CRLF +
                        c.Get("C1") + CRLF + TAB + "NIL");
    }
    if (h.FullSisters >= 1) {
        // A full sister who inherits as a residuary beside female
        // descendants shuts out the consanguine siblings as a full brother
        // would.
        if (daughters) {
            return NilShare(c.Get("C0") + FemaleDescendantList(h) + CRLF +
                            "In presence of Full Sister and any one of the above, Consanguine Sister can not "
                            "inherit. So, share of consanguine sister in the net estate wealth is zero." +
                            CRLF + TAB + "NIL");
        }
        // Her brother makes her a residuary with him (2:1): she does not
        // take the sixth that completes two thirds.
        if (h.ConsanguineBrothers > 0)
            return ResiduaryShare(c.Get("C11") + c.Get("C12") +
                                  MarkResiduary(s, ResiduaryFlag::ConsanguineBrotherAndSister));
        const double amount = DivisibleEstate(s) / 6;
        return FixedShare(c.Get("C2") + c.Get("C3") + CRLF + TAB + money(amount) + "  (1/6)", 1, 6, amount);
    }
    if (h.ConsanguineBrothers > 0) {
        if (!daughters)
            return ResiduaryShare(c.Get("C5") + c.Get("C6") +
                                  MarkResiduary(s, ResiduaryFlag::ConsanguineBrotherAndSister));
        return ResiduaryShare(c.Get("C9") + CRLF +
                              MarkResiduary(s, ResiduaryFlag::ConsanguineSiblingsWithDaughters));
    }
    if (daughters)
        return ResiduaryShare(c.Get("C10") + CRLF + MarkResiduary(s, ResiduaryFlag::ConsanguineSisterWithDaughters));

    const std::string text = c.Get("C7") + c.Get("C8") + CRLF;
    if (h.ConsanguineSisters == 1) {
        const double amount = DivisibleEstate(s) / 2;
        return FixedShare(text + "Since there is only one Consanguine Sister, she will receive:" + CRLF + CRLF + TAB +
                              money(amount) + CRLF,
                          1, 2, amount);
    }
    const double amount = (DivisibleEstate(s) * 2) / 3;
    return FixedShare(text + "Since number of Consanguine Sisters is " + count(h.ConsanguineSisters) +
                          ". So each Consanguine sister will get:" + CRLF + CRLF + TAB +
                          money(amount / h.ConsanguineSisters) + CRLF,
                      2, 3, amount);
}

ShareOutcome DecideConsanguineBrothers(CaseSession& s)
{
    const HeirCounts& h = s.Heirs();
    const ExplanationCatalogue& c = s.Catalogue;

    if (h.ConsanguineBrothers <= 0) return NilShare(c.Get("K4") + CRLF + TAB + "NIL");
    if (MaleLinePresent(h)) return NilShare(c.Get("K0") + MaleLineList(h) + c.Get("K1") + CRLF + TAB + "NIL");
    if (FemaleDescendantPresent(h)) {
        // With or without consanguine sisters; this explanation closes on the
        // heading alone, without the flag's value.
        s.Flags.Set(ResiduaryFlag::ConsanguineBrother);
        return ResiduaryShare(c.Get("K9") + CRLF + FemaleDescendantList(h) + c.Get("K10") + CRLF + TAB +
                              "RESIDUARY (ASABA')");
    }
    if (h.ConsanguineSisters > 0)
        return ResiduaryShare(c.Get("K2") + c.Get("K3") + MarkResiduary(s, ResiduaryFlag::ConsanguineBrotherAndSister));
    return ResiduaryShare(c.Get("K5") + c.Get("K6") + MarkResiduary(s, ResiduaryFlag::ConsanguineBrother));
}

}  // namespace

void ConsanguineSistersRule(CaseSession& s)
{
    s.View.Label2 = "CONSANGUINE SISTER'S SHARE";
    RecordOutcome(s, HeirGroup::ConsanguineSisters, DecideConsanguineSisters(s));
}

void ConsanguineBrothersRule(CaseSession& s)
{
    s.View.Label2 = "CONSANGUINE BROTHER'S SHARE";
    RecordOutcome(s, HeirGroup::ConsanguineBrothers, DecideConsanguineBrothers(s));
}

}  // namespace qismora
