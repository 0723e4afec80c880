// The deceased's daughters: without a son, one daughter takes one half and
// two or more share two thirds; beside a son they inherit with him as
// residuaries, a son taking twice a daughter's part. Only the deceased's own
// sons count here: son's sons do not change the daughters' share.
#include <string>

#include "rules/notation.h"
#include "rules/rules.h"
#include "rules/share_outcome.h"

namespace qismora {

using namespace std::string_literals;

void AddDaughterEntries(ExplanationCatalogue& catalogue)
{
    catalogue.Add("D0",
                  "In the case under examination, the deceased has left NO daughter(s), So the share of daughter(s) "
                  "in the net estate wealth is zero."s +
                      CRLF + CRLF + TAB + "NIL");
    catalogue.Add("D1", "In the case under consideration, the deceased has left NO son but a daughter only."s + CRLF +
                            CRLF +
                            "Under the above situation, the daughter will receive share in the net estate wealth "
                            "equal to one half (1/2) i.e. " +
                            CRLF);
    catalogue.Add("D2",
                  "In the case under examination, the deceased has left NO son but daughters (two or more) only."s +
                      CRLF + CRLF +
                      "Under such situation, the daughters will receive share in the net estate wealth equal to two "
                      "third (2/3) i.e." +
                      CRLF + CRLF);
}

namespace {

ShareOutcome DecideDaughters(CaseSession& s)
{
    const HeirCounts& h = s.Heirs();
    const ExplanationCatalogue& c = s.Catalogue;

    if (h.Sons == 0) {
        if (h.Daughters == 1) {
            const double amount = DivisibleEstate(s) / 2;
            return FixedShare(c.Get("D1") + CRLF + TAB + money(amount) + frac(1, 2), 1, 2, amount);
        }
        if (h.Daughters == 0) return NilShare(c.Get("D0"));
        const double amount = 2 * DivisibleEstate(s) / 3;
        const double eachDaughter = amount / h.Daughters;
        return FixedShare(c.Get("D2") + TAB + money(amount) + frac(2, 3) + CRLF + CRLF +
                              "Since, number of daughters is " + count(h.Daughters) +
                              " so, EACH daughter will receive share in the net estate wealth equal to:" + CRLF +
                              CRLF + TAB + money(eachDaughter),
                          2, 3, amount);
    }

    if (h.Daughters == 0) return NilShare(c.Get("D0") + CRLF + TAB + "NIL");

    // Sons and daughters together share the residue, two parts to one.
    s.Flags.Set(ResiduaryFlag::DaughterWithSon);
    return ResiduaryShare("In the case under examination, the deceased has left the following:"s + CRLF + CRLF +
                          "Son(s) = " + count(h.Sons) + CRLF + "Daughter(s) = " + count(h.Daughters) + CRLF + CRLF +
                          "The Son and Daughter both will receive as Residuaries (Asaba't) in the ratio 2:1 each "
                          "respectively." +
                          CRLF + CRLF + TAB + "RESIDUARY (ASABA')");
}

}  // namespace

void DaughtersRule(CaseSession& s)
{
    s.View.Label2 = "DAUGHTERS' SHARE";
    RecordOutcome(s, HeirGroup::Daughters, DecideDaughters(s));
}

}  // namespace qismora
