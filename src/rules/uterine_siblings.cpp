// Uterine sisters and brothers: the deceased's siblings through the mother
// only. They are always Quranic sharers, never residuaries. Any descendant
// or any male ascendant shuts them out; full and consanguine siblings do
// not. A single uterine sibling takes one sixth; two or more together take
// one third, divided per head, brothers and sisters alike.
#include <cstdint>
#include <string>

#include "case/numbers.h"
#include "rules/notation.h"
#include "rules/rules.h"
#include "rules/share_outcome.h"
#include "rules/sibling_lists.h"

namespace qismora {

using namespace std::string_literals;

void AddUterineSiblingEntries(ExplanationCatalogue& catalogue)
{
    const std::string opening = std::string(LeftTheFollowing) + CRLF + CRLF;
    const std::string noDescendants = NoDescendantsOrAscendants;
    // Several uterine siblings: one third between them.
    const auto collectiveThird = [](const std::string& own, const std::string& other) {
        return std::string(CRLF) + "In absence of ALL above BUT with Uterine " + other + "(s) the Uterine " + own +
               " succeeds as a sharer." + CRLF + CRLF + "The collective share of Uterine " + own + " with Uterine " +
               other + " in the net estate wealth will be one third (1/3) i.e." + CRLF;
    };

    // The uterine sisters.
    catalogue.Add("U0", opening);
    catalogue.Add("U1", CannotSucceed("Uterine Sister", "Uterine Sister"));
    catalogue.Add("U2", noDescendants + "Full brother EXCEPT UTERINE Brother(s)." + CRLF);
    catalogue.Add("U3", collectiveThird("Sister", "Brother"));
    catalogue.Add("U4", NotLeftAny("Uterine Sister", "Uterine Sister"));
    catalogue.Add("U5", noDescendants + "Uterine Brother(s)." + CRLF);
    catalogue.Add("U6", CRLF + "In absence of ALL of the above, the Uterine Sister will succeed as a SHARER."s + CRLF +
                            "Under the above situation, since number of Uterine Sisters is only ONE, her share in "
                            "the net estate wealth will be one sixth (1/6) i.e.");

    // The uterine brothers.
    catalogue.Add("V0", opening);
    catalogue.Add("V1", CannotSucceed("Uterine Brother", "Uterine Brother"));
    catalogue.Add("V2", noDescendants + "Full brother EXCEPT UTERINE Sister(s)." + CRLF);
    catalogue.Add("V3", collectiveThird("Brother", "Sister"));
    catalogue.Add("V4", NotLeftAny("Uterine Brother", "Uterine Brother"));
    catalogue.Add("V7", noDescendants + "Uterine Sister(s)." + CRLF);
    catalogue.Add("V8", CRLF + "In absence of ALL of above, the Uterine Brother will succeed as SHARER."s + CRLF +
                            "Under the above situation, Uterine Brother's share in the net estate wealth will be one "
                            "sixth (1/6) i.e.");
}

namespace {

// What differs between the sisters' and the brothers' rule.
struct UterineGroup {
    HeirGroup Group;
    std::int16_t HeirCounts::*Own;
    std::int16_t HeirCounts::*Other;
    // Catalogue labels: absent, excluded (opening, closing), collective third
    // (two parts), single sibling (two parts).
    const char* Absent;
    const char* ExcludedOpening;
    const char* ExcludedClosing;
    const char* ThirdOpening;
    const char* ThirdClosing;
    const char* SixthOpening;
    const char* SixthClosing;
    // How the collective third is introduced: the other group's count comes
    // first, then the own.
    const char* OtherNoun;
    const char* OwnNoun;
    // Whose share the amount is: the whole group's ("all uterine sisters",
    // "all uterine brothers"), since the amount shown is the group's.
    const char* Whose;
};

const UterineGroup kSisters = {HeirGroup::UterineSisters, &HeirCounts::UterineSisters, &HeirCounts::UterineBrothers,
                               "U4", "U0", "U1", "U2", "U3", "U5", "U6",
                               "brother", "sister", "all uterine sisters"};
const UterineGroup kBrothers = {HeirGroup::UterineBrothers, &HeirCounts::UterineBrothers, &HeirCounts::UterineSisters,
                                "V4", "V0", "V1", "V2", "V3", "V7", "V8",
                                "sister", "brother", "all uterine brothers"};

// Any descendant or any male ascendant, each on its own line, zeros included.
std::string ExclusionList(const HeirCounts& h)
{
    return "Son = " + count(h.Sons) + CRLF + "Daughter = " + count(h.Daughters) + CRLF +
           "Son's Son = " + count(h.GrandSons) + CRLF + "Son's Daughter = " + count(h.GrandDaughters) + CRLF +
           "Son's Son's Son = " + count(h.GreatGrandSons) + CRLF +
           "Son's Son's Daughter = " + count(h.GreatGrandDaughters) + CRLF + "Father = " + count(h.Father) + CRLF +
           "Father's Father = " + count(h.GrandFather) + CRLF +
           "Father's Father's Father = " + count(h.GreatGrandFather) + CRLF;
}

bool ExcludingHeirPresent(const HeirCounts& h)
{
    return h.Sons > 0 || h.Daughters > 0 || h.GrandSons > 0 || h.GrandDaughters > 0 || h.GreatGrandSons > 0 ||
           h.GreatGrandDaughters > 0 || h.Father > 0 || h.GrandFather > 0 || h.GreatGrandFather > 0;
}

ShareOutcome DecideUterine(const CaseSession& s, const UterineGroup& g)
{
    const HeirCounts& h = s.Heirs();
    const ExplanationCatalogue& c = s.Catalogue;
    const std::int16_t own = h.*g.Own;
    const std::int16_t other = h.*g.Other;

    if (own < 1) return NilShare(c.Get(g.Absent) + CRLF + CRLF + TAB + "NIL");
    if (ExcludingHeirPresent(h))
        return NilShare(c.Get(g.ExcludedOpening) + ExclusionList(h) + c.Get(g.ExcludedClosing) + CRLF + TAB + "NIL");

    if (other > 0 || own > 1) {
        // One third between all uterine siblings, per head: the group takes
        // own/(own + other) of it, the fraction left unreduced.
        const std::int16_t siblings = Add16(own, other);
        const std::int16_t denominator = Mul16(siblings, 3);
        const double amount = (own * DivisibleEstate(s)) / denominator;
        const std::string text =
            c.Get(g.ThirdOpening) + c.Get(g.ThirdClosing) + CRLF + "One third of estate is " +
            money(DivisibleEstate(s) / 3) + " and since, number of uterine " + g.OtherNoun + "(s) is " + count(other) +
            " and number of uterine " + g.OwnNoun + "(s) is " + count(own) + ". Hence, share of " + g.Whose +
            " shall be " + count(own) + "/(" + count(h.UterineSisters) + "+" + count(h.UterineBrothers) + ") = " +
            count(own) + "/" + count(siblings) + " of 1/3 i.e. " + CRLF + CRLF + TAB + money(amount) + CRLF;
        return FixedShare(text, own, denominator, amount);
    }

    const double amount = DivisibleEstate(s) / 6;
    return FixedShare(c.Get(g.SixthOpening) + c.Get(g.SixthClosing) + CRLF + CRLF + TAB + money(amount) + "  (1/6)", 1,
                      6, amount);
}

void RunUterineRule(CaseSession& s, const UterineGroup& g, const char* heading)
{
    s.View.Label2 = heading;
    RecordOutcome(s, g.Group, DecideUterine(s, g));
}

}  // namespace

void UterineSistersRule(CaseSession& s) { RunUterineRule(s, kSisters, "UTERINE SISTER'S SHARE"); }

void UterineBrothersRule(CaseSession& s) { RunUterineRule(s, kBrothers, "UTERINE BROTHER'S SHARE"); }

}  // namespace qismora
