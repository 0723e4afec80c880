// The male descendants: sons, son's sons and son's son's sons never take a
// fixed share. The nearest class present inherits as a residuary, beside
// the daughters of its class at two parts to one. This rule explains who
// inherits and shows each son's part as the last division of the residue
// left it; it computes no amount of its own.
#include <string>

#include "rules/notation.h"
#include "rules/rules.h"

namespace qismora {

using namespace std::string_literals;

void AddSonEntries(ExplanationCatalogue& catalogue)
{
    catalogue.Add("SN0", "In the case under examination, the deceased has left the following:"s + CRLF + CRLF);
}

namespace {

std::string SonsExplanation(CaseSession& s)
{
    const HeirCounts& h = s.Heirs();
    if (h.Sons == 0 && h.GrandSons == 0 && h.GreatGrandSons == 0) {
        s.Dist.EachSonAmount = 0.0;
        return "As the deceased has NO Son, Son's Son or Son's Son's Son so the descending son's share in the net "
               "estate wealth is zero."s +
               CRLF + CRLF + TAB + "NIL";
    }

    // Only the deceased's own daughters decide which explanation applies.
    if (h.Daughters == 0) {
        std::string nearest;
        if (h.Sons > 0)
            nearest = "Since, the deceased has left NO daughter BUT son is present. In such case, Son will receive as "
                      "Residuary (Asaba').";
        else if (h.GrandSons > 0)
            nearest = "Since, the deceased has left NO daughter or son  BUT son's son is present. In such case, "
                      "Son's Son will receive as Residuary (Asaba').";
        else
            nearest = "Since, the deceased has left NO daughter or son's son BUT son's son's son is present. In such "
                      "case, Son's Son's Son will receive as Residuary (Asaba').";
        return nearest + CRLF + CRLF + TAB + "RESIDUARY (ASABA')";
    }

    return s.Catalogue.Get("SN0") + "Son (S/SS/SSS) = " + count(h.Sons) + "/" + count(h.GrandSons) + "/" +
           count(h.GreatGrandSons) + CRLF + "Daughter = " + count(h.Daughters) + CRLF +
           "Son's Daughter = " + count(h.GrandDaughters) + CRLF + "Son's Son's Daughter = " +
           count(h.GreatGrandDaughters) + CRLF + CRLF +
           "The Son of eligible class will receive as Residuary (Asaba') with eligible descendant sharers/ "
           "residuaries." +
           CRLF + CRLF + TAB + "RESIDUARY (ASABA')";
}

}  // namespace

void SonsRule(CaseSession& s)
{
    s.View.Label2 = "SON'S SHARE (RESIDUARY (ASABA'))";
    s.ResiduaryExplanation = SonsExplanation(s);
    s.View.Text2 = s.ResiduaryExplanation;
    s.View.Label3 = money(s.Dist.EachSonAmount);
}

}  // namespace qismora
