// The mother: one sixth beside any descendant or two or more brothers and
// sisters of any kind; otherwise one third of the net estate, or, when a
// spouse and the father are both alive, one third of what remains after
// the spouse's share.
#include <cstdint>
#include <string>

#include "rules/notation.h"
#include "rules/rules.h"

namespace qismora {

namespace {

constexpr const char* kHeading = "MOTHER'S SHARE";

bool HasDescendants(const HeirCounts& h)
{
    return h.Sons > 0 || h.GrandSons > 0 || h.GreatGrandSons > 0 || h.Daughters > 0 || h.GrandDaughters > 0 ||
           h.GreatGrandDaughters > 0;
}

// Brothers and sisters of every kind, counted together.
std::int16_t SiblingCount(const HeirCounts& h)
{
    std::int16_t sum = Add16(h.FullBrothers, h.FullSisters);
    sum = Add16(sum, h.ConsanguineBrothers);
    sum = Add16(sum, h.ConsanguineSisters);
    sum = Add16(sum, h.UterineBrothers);
    return Add16(sum, h.UterineSisters);
}

// The heirs that reduce the mother to one sixth. Only the full brothers and
// sisters are listed, though siblings of every kind count.
std::string ReducingHeirs(const HeirCounts& h)
{
    return std::string(CRLF) +
           "Sons = " + count(h.Sons) + CRLF +
           "Grand Sons = " + count(h.GrandSons) + CRLF +
           "Great grand Sons = " + count(h.GreatGrandSons) + CRLF +
           "Daughters = " + count(h.Daughters) + CRLF +
           "Grand Daughters = " + count(h.GrandDaughters) + CRLF +
           "Great grand Daughters = " + count(h.GreatGrandDaughters) + CRLF +
           "Brothers = " + count(h.FullBrothers) + CRLF +
           "Sisters = " + count(h.FullSisters) + CRLF;
}

struct MotherShare {
    double Amount;
    std::int16_t Numerator;
    std::int16_t Denominator;
    std::string Explanation;
};

// One third of what the spouse leaves: the spouse's rule runs first, and
// its fraction fixes the mother's (1/6 beside a husband, 3/12 beside wives).
MotherShare ThirdOfRemainder(CaseSession& s)
{
    const HeirCounts& h = s.Heirs();
    HeirGroup spouse = HeirGroup::Husband;
    if (h.Husband > 0) HusbandRule(s);
    if (h.Wives > 0) {
        WifeRule(s);
        spouse = HeirGroup::Wife;
    }
    const std::int32_t whs = RoundToInt32(s.Shares.Amount(spouse));
    const std::int16_t spouseNumerator = s.Shares.Numerator(spouse);
    const std::int16_t spouseDenominator = s.Shares.Denominator(spouse);

    const double amount = (DivisibleEstate(s) - whs) / 3;
    std::string e = s.Catalogue.Get("M3") + CRLF + s.Catalogue.Get("M4") + CRLF + TAB + "= (" + plain(DivisibleEstate(s)) +
                    " - " + money(whs) + ")/3" + CRLF + TAB + "= " + money(amount);
    return {amount, Sub16(spouseDenominator, spouseNumerator), Mul16(3, spouseDenominator), std::move(e)};
}

MotherShare DecideMotherShare(CaseSession& s)
{
    const HeirCounts& h = s.Heirs();
    const double ne = DivisibleEstate(s);
    if (HasDescendants(h) || SiblingCount(h) > 1) {
        const double amount = ne / 6;
        return {amount, 1, 6,
                s.Catalogue.Get("M1") + ReducingHeirs(h) + s.Catalogue.Get("M2") + CRLF + TAB + money(amount)};
    }
    if (h.Husband == 0 && h.Wives == 0) return {ne / 3, 1, 3, s.Catalogue.Get("M5") + TAB + money(ne / 3)};
    if (h.Father == 0) return {ne / 3, 1, 3, s.Catalogue.Get("M6") + TAB + money(ne / 3)};
    return ThirdOfRemainder(s);
}

}  // namespace

void AddMotherEntries(ExplanationCatalogue& catalogue)
{
    const std::string noDescendant =
        "In the case under examination, the deceased has not left any descendant and the number of brothers and "
        "sisters alive is either one or non (zero). However, the deceased's husband (or wife as the case may be) ";
    const std::string oneThird =
        std::string(CRLF) + CRLF +
        "Under the above situation, the share of deceased's mother in the net estate wealth will be one third (1/3) "
        "i.e." + CRLF + CRLF;

    catalogue.Add("M0", "In the case under examination, since the deceased's mother is not alive, so the share of "
                        "mother in the net estate wealth is Zero.");
    catalogue.Add("M1", std::string("In the case under examination, the following legal heirs are alive:") + CRLF);
    catalogue.Add("M2", std::string(CRLF) +
                            "In presence of any of the descendant heirs or in presence of two or more brothers or "
                            "sisters or both (brother plus sister of any type i.e. Full, Consanguine or Uterine) the "
                            "share of mother in the net estate wealth will be only one sixth (1/6) i.e." + CRLF);
    catalogue.Add("M3", noDescendant + "and father are alive." + CRLF + CRLF +
                            "Under the above situation, the share of deceased's mother in the net estate wealth will "
                            "be one third (1/3) of (NE-WHS), Where:" + CRLF);
    catalogue.Add("M4", std::string("NE - Net estate wealth") + CRLF + "WHS - Share of Husband/ Wife" + CRLF);
    catalogue.Add("M5", noDescendant + "is NOT alive." + oneThird);
    catalogue.Add("M6", noDescendant + "is alive but father is NOT alive." + oneThird);
}

void MotherRule(CaseSession& s)
{
    s.View.Label2 = kHeading;
    s.Shares.SetFraction(HeirGroup::Mother, 0, 1);

    if (s.Heirs().Mother == 0) {
        s.Shares.Amount(HeirGroup::Mother) = 0.0;
        s.Shares.Explanation(HeirGroup::Mother) = s.Catalogue.Get("M0");
        s.View.Text2 = s.Catalogue.Get("M0") + CRLF + CRLF + TAB + "NIL" + frac(0, 1);
        s.View.Label3 = money(0.0) + frac(0, 1);
        return;
    }

    const MotherShare share = DecideMotherShare(s);
    // A spouse's rule may have run and shown its own result; the mother's
    // result replaces it.
    s.View.Label2 = kHeading;
    s.Shares.Amount(HeirGroup::Mother) = share.Amount;
    s.Shares.SetFraction(HeirGroup::Mother, share.Numerator, share.Denominator);
    s.Shares.Explanation(HeirGroup::Mother) = share.Explanation;
    s.View.Text2 = share.Explanation + frac(share.Numerator, share.Denominator);
    s.View.Label3 = money(share.Amount) + frac(share.Numerator, share.Denominator);
}

}  // namespace qismora
