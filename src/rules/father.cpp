// The ultimate father: the nearest living male ascendant in the male line
// (father, else father's father, else father's father's father). Beside a
// male descendant he takes one sixth as a sharer; beside female descendants
// only, one sixth and the residue; without descendants, the residue alone.
#include <cstdint>
#include <string>

#include "rules/notation.h"
#include "rules/rules.h"

namespace qismora {

namespace {

constexpr const char* kResiduaryAlone =
    "Ultimate Father receives as Residuary (Asaba'). Press command button Residuaries (Asaba't) to get desired "
    "result.";
constexpr const char* kResiduaryWithSixth =
    "Ultimate Father receives as Residuary (Asaba') ALSO alongwith one sixth (1/6) share.";

// The ultimate father's sixth beside a male descendant, with the female
// descendants listed so the reader sees that they do not change it.
std::string SharerExplanation(const CaseSession& s, const std::string& name, double amount)
{
    const HeirCounts& h = s.Heirs();
    return s.Catalogue.Get("F1") + name + s.Catalogue.Get("F2") + CRLF + CRLF +
           "Daughters = " + count(h.Daughters) + CRLF +
           "Grand Daughters = " + count(h.GrandDaughters) + CRLF +
           "Great Grand Daughters = " + count(h.GreatGrandDaughters) + CRLF +
           s.Catalogue.Get("F3") + CRLF + "Share of " + name + CRLF + TAB + " = " + money(amount) + frac(1, 6);
}

}  // namespace

void AddFatherEntries(ExplanationCatalogue& catalogue)
{
    catalogue.Add("F0", "In the case under examination, the deceased has neither alive Father, grand Father or "
                        "great grand Father. So the share of the ultimate father in the net estate wealth is Zero.");
    catalogue.Add("F1", "In the case under examination, the ultimate father of the deceased is his ");
    catalogue.Add("F2", ". Further, alongwith presence of Sons/ grand Sons/ great grand Sons the deceased has:");
    catalogue.Add("F3", std::string("In such case, the ultimate father can not receive rights of a Residuary "
                                    "(Asaba') but will be entitled to receive only normal share of one sixth (1/6) "
                                    "of the net estate wealth i.e.:") +
                            CRLF);
}

void ResolveUltimateFather(CaseSession& s)
{
    const HeirCounts& h = s.Heirs();
    const double amount = s.Shares.Amount(HeirGroup::Father);
    if (h.Father > 0) {
        s.Rules.UltimateFatherName = "Father";
        s.Rules.KindShareAmount[HeirSlot::Father] = amount;
    } else if (h.GrandFather > 0) {
        s.Rules.UltimateFatherName = "Grand Father";
        s.Rules.KindShareAmount[HeirSlot::GrandFather] = amount;
    } else if (h.GreatGrandFather > 0) {
        s.Rules.UltimateFatherName = "Great Grand Father";
        s.Rules.KindShareAmount[HeirSlot::GreatGrandFather] = amount;
    } else {
        s.Rules.UltimateFatherName = "Non";
    }
}

void UltimateFatherRule(CaseSession& s)
{
    ResolveUltimateFather(s);
    const std::string name = s.Rules.UltimateFatherName;
    s.View.Label2 = "Ultimate FATHER'S SHARE";

    const HeirCounts& h = s.Heirs();
    const HeirGroup g = HeirGroup::Father;
    const bool maleDescendant = h.Sons > 0 || h.GrandSons > 0 || h.GreatGrandSons > 0;
    const bool femaleDescendant = h.Daughters > 0 || h.GrandDaughters > 0 || h.GreatGrandDaughters > 0;
    std::int16_t n = 0;
    std::int16_t d = 1;
    std::string e;

    if (h.Father == 0 && h.GrandFather == 0 && h.GreatGrandFather == 0) {
        s.Shares.Amount(g) = 0.0;
        e = s.Catalogue.Get("F0") + CRLF;
    } else if (maleDescendant) {
        n = 1;
        d = 6;
        s.Shares.Amount(g) = DivisibleEstate(s) / 6;
        e = SharerExplanation(s, name, s.Shares.Amount(g));
    } else if (!femaleDescendant) {
        // No descendants at all: the residuary run gives him the residue,
        // so his amount is left as it stands.
        s.Flags.Set(ResiduaryFlag::UltimateFather);
        e = std::string(kResiduaryAlone) + CRLF;
    } else {
        // Female descendants only: his sixth now, the residue later.
        n = 1;
        d = 6;
        s.Shares.Amount(g) = DivisibleEstate(s) / 6;
        s.Flags.Set(ResiduaryFlag::UltimateFatherWithSixth);
        e = std::string(kResiduaryWithSixth) + CRLF;
    }

    s.Shares.SetFraction(g, n, d);
    s.Shares.Explanation(g) = e;
    s.View.Text2 = name + " is the Ultimate Father. " + e + CRLF + frac(n, d);
    s.View.Label3 = money(s.Shares.Amount(g)) + frac(n, d);

    // File the amount just decided under the ascendant who takes it.
    ResolveUltimateFather(s);
}

}  // namespace qismora
