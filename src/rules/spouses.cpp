// The spouses: the wife or wives of a male deceased share one eighth of the
// net estate between them when he left descendants in the male line, one
// fourth when he left none; the husband of a female deceased takes one
// fourth or one half on the same test. A spouse is never excluded.
#include <cstdint>
#include <string>

#include "rules/notation.h"
#include "rules/rules.h"

namespace qismora {

namespace {

// The nearest generation of descendants the deceased left; the first one
// present decides the spouse's case.
enum class Descendants { Children, GrandChildren, GreatGrandChildren, None };

Descendants NearestDescendants(const HeirCounts& h)
{
    if (h.Sons > 0 || h.Daughters > 0) return Descendants::Children;
    if (h.GrandSons > 0 || h.GrandDaughters > 0) return Descendants::GrandChildren;
    if (h.GreatGrandSons > 0 || h.GreatGrandDaughters > 0) return Descendants::GreatGrandChildren;
    return Descendants::None;
}

// With only son's son's children alive, the explanation lists every
// generation, zeros included, so the reader sees why the share is reduced.
std::string DescendantList(const HeirCounts& h, const char* intro)
{
    return std::string(CRLF) + intro + CRLF + CRLF +
           "SONS = " + count(h.Sons) + CRLF +
           "DAUGHTERS = " + count(h.Daughters) + CRLF +
           "GRAND SONS = " + count(h.GrandSons) + CRLF +
           "GRAND DAUGHTERS = " + count(h.GrandDaughters) + CRLF +
           "GREAT GRAND SONS = " + count(h.GreatGrandSons) + CRLF +
           "GREAT GRAND DAUGHTERS = " + count(h.GreatGrandDaughters) + CRLF + CRLF;
}

// What the law gives one kind of spouse: the catalogue entries of the
// children, grandchildren and no-descendants cases, the words around the
// list of the great-grandchildren case, and the two denominators.
struct SpouseLaw {
    const char* ChildrenLabel;
    const char* GrandChildrenLabel;
    const char* NoDescendantsLabel;
    const char* ListIntro;
    const char* ListClosing;
    std::int16_t WithDescendants;
    std::int16_t WithoutDescendants;
};

constexpr SpouseLaw kWivesLaw{
    "W1", "W2", "W3", "In the case under examination, the deceased male has left the following:",
    "so the share of wife/ wives in the net estate wealth will be one eighth (1/8) i.e.", 8, 4};
constexpr SpouseLaw kHusbandLaw{
    "H1", "H2", "H3", "In the case under examination, the deceased female has left the following:",
    "so the share of husband in the net estate wealth will be one fourth (1/4) i.e.", 4, 2};

// The case text and fraction of a spouse with descendants or without.
struct SpouseDecision {
    std::string Text;
    std::int16_t Denominator;
};

SpouseDecision DecideSpouseCase(const CaseSession& s, const SpouseLaw& law)
{
    const HeirCounts& h = s.Heirs();
    switch (NearestDescendants(h)) {
    case Descendants::Children: return {s.Catalogue.Get(law.ChildrenLabel), law.WithDescendants};
    case Descendants::GrandChildren: return {s.Catalogue.Get(law.GrandChildrenLabel), law.WithDescendants};
    case Descendants::GreatGrandChildren:
        return {DescendantList(h, law.ListIntro) + law.ListClosing, law.WithDescendants};
    case Descendants::None: break;
    }
    return {s.Catalogue.Get(law.NoDescendantsLabel), law.WithoutDescendants};
}

// Files a spouse's result: the row, the explanation, the pane (the
// explanation and the rule's own ending) and the share label.
void RecordSpouse(CaseSession& s, HeirGroup group, double amount, std::int16_t n, std::int16_t d,
                  const std::string& explanation, const std::string& paneEnding, const std::string& label3)
{
    s.Shares.Amount(group) = amount;
    s.Shares.SetFraction(group, n, d);
    s.Shares.Explanation(group) = explanation;
    s.View.Text2 = explanation + paneEnding;
    s.View.Label3 = label3;
}

// An absent spouse: nothing, fraction 0/1, the case sentence alone stored
// and "NIL" shown, with the bare amount on the share label.
void RecordAbsentSpouse(CaseSession& s, HeirGroup group, const char* label)
{
    RecordSpouse(s, group, 0.0, 0, 1, s.Catalogue.Get(label), std::string(CRLF) + CRLF + TAB + "NIL", money(0.0));
}

}  // namespace

void AddSpouseEntries(ExplanationCatalogue& catalogue)
{
    catalogue.Add("W0", "In the case under examination, since the deceased has no wife/ wives, so the share of "
                        "wife/ wives in the net estate wealth is zero.");
    catalogue.Add("W1", "In the case under examination, since the deceased has left sons/ daughters, the share of "
                        "wife/ wives will be one eighth (1/8) of the net estate wealth i.e.");
    catalogue.Add("W2", "In the case under examination, though the deceased has left no sons/ daughters alive but "
                        "has left grandsons/ grand daughters, the share of wife/ wives in the net estate wealth will "
                        "be one eighth (1/8) i.e.");
    catalogue.Add("W3", "In the case under examination, since the deceased has no descendants, so the share of "
                        "wife/ wives in the net estate wealth will be one fourth (1/4) i.e.");
    catalogue.Add("H0", std::string(CRLF) +
                            "In the case under examination, since the deceased's husband is not alive, so the share "
                            "of husband in the net estate wealth is zero.");
    catalogue.Add("H1", std::string(CRLF) +
                            "In the case under examination, since the deceased has left sons/ daughters, the share "
                            "of husband will be one fourth (1/4) of the net estate wealth i.e.");
    catalogue.Add("H2", std::string(CRLF) +
                            "In the case under examination, though the deceased has left no sons/ daughters alive "
                            "but has left grandsons/ grand daughters, the share of husband in the net estate wealth "
                            "will be one fourth (1/4) i.e.");
    catalogue.Add("H3", std::string(CRLF) +
                            "In the case under examination, since the deceased has no descendants, so the share of "
                            "husband in the net estate wealth will be one half (1/2) i.e.");
}

void WifeRule(CaseSession& s)
{
    s.View.Label2 = "WIFE'S SHARE";
    const std::int16_t wives = s.Heirs().Wives;
    if (wives == 0) {
        RecordAbsentSpouse(s, HeirGroup::Wife, "W0");
        return;
    }

    const SpouseDecision c = DecideSpouseCase(s, kWivesLaw);
    const double amount = DivisibleEstate(s) / c.Denominator;

    std::string e = c.Text + CRLF + CRLF + TAB + money(amount);
    if (wives > 1) {
        // Several wives divide the wives' share equally.
        const double eachWife = amount / wives;
        e += frac(1, c.Denominator) + CRLF + CRLF + "Since, the deceased has left " + count(wives) +
             " wives, so the share of each wife will be 1/" + count(wives) + " of " + money(amount) + " i.e. " +
             CRLF + CRLF + TAB + money(eachWife);
    }

    RecordSpouse(s, HeirGroup::Wife, amount, 1, c.Denominator, e, CRLF, money(amount) + frac(1, c.Denominator));
}

void HusbandRule(CaseSession& s)
{
    s.View.Label2 = "HUSBAND'S SHARE";
    // A male deceased leaves no husband: his entry stays as it is.
    if (s.Gender() == DeceasedGender::Male) return;
    if (s.Heirs().Husband == 0) {
        RecordAbsentSpouse(s, HeirGroup::Husband, "H0");
        return;
    }

    const SpouseDecision c = DecideSpouseCase(s, kHusbandLaw);
    const double amount = DivisibleEstate(s) / c.Denominator;

    const std::string e = c.Text + CRLF + CRLF + TAB + money(amount);
    const std::string fraction = frac(1, c.Denominator);
    RecordSpouse(s, HeirGroup::Husband, amount, 1, c.Denominator, e, fraction, money(amount) + fraction);
}

}  // namespace qismora
