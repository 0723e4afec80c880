// The true grandmothers together take one sixth of the net estate, or
// nothing. The mother excludes all of them, the father those of his own
// side, and a nearer grandmother of either side excludes a remoter one.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "rules/notation.h"
#include "rules/rules.h"

namespace qismora {

namespace {

// A count's test in the decision table: not read, nobody alive, or alive.
enum class Test : std::uint8_t { Any, Zero, Alive };

// The great-grandmothers' test: the mother's mother's mother alone, the two
// whom the grandfather does not exclude (mother's mother's mother and
// father's mother's mother), the father's father's mother alone, or all
// three great-grandmothers together.
enum class Greats : std::uint8_t { Any, MmmZero, MmmAlive, MmmOrFmmAlive, FfmOnly, SomeAlive, NoneAlive };

// What the grandmothers receive: one sixth, an explicit nothing (shown as
// 0), or nothing to say beyond "no true grandmother" (the start values).
enum class Outcome : std::uint8_t { Sixth, Excluded, NoGrandmother };

struct DecisionRow {
    Test Father, Mother, GrandFather, MothersMother, FathersMother;
    Greats GreatGrandmothers;
    Outcome Result;
    const char* Label;
};

// The first row whose tests hold decides.
constexpr DecisionRow kDecision[] = {
    // The father alive (the mother not): his own side is excluded.
    {Test::Alive, Test::Zero, Test::Any, Test::Alive, Test::Any, Greats::Any, Outcome::Sixth, "G1"},
    {Test::Alive, Test::Zero, Test::Any, Test::Zero, Test::Any, Greats::MmmZero, Outcome::NoGrandmother, "G0"},
    {Test::Alive, Test::Zero, Test::Any, Test::Zero, Test::Alive, Greats::MmmAlive, Outcome::Excluded, "G8"},
    {Test::Alive, Test::Zero, Test::Any, Test::Zero, Test::Zero, Greats::MmmAlive, Outcome::Sixth, "G2"},
    // The mother alive excludes every grandmother.
    {Test::Any, Test::Alive, Test::Any, Test::Any, Test::Any, Greats::Any, Outcome::Excluded, "G3"},
    // The grandfather alive, the father and mother not. He shuts out only
    // his own mother (the father's father's mother), not his wife (the
    // father's mother) nor her mother (the father's mother's mother).
    {Test::Zero, Test::Zero, Test::Alive, Test::Alive, Test::Alive, Greats::Any, Outcome::Sixth, "G4"},
    {Test::Zero, Test::Zero, Test::Alive, Test::Alive, Test::Zero, Greats::Any, Outcome::Sixth, "G10"},
    {Test::Zero, Test::Zero, Test::Alive, Test::Zero, Test::Alive, Greats::Any, Outcome::Sixth, "G9"},
    {Test::Zero, Test::Zero, Test::Alive, Test::Zero, Test::Zero, Greats::MmmOrFmmAlive, Outcome::Sixth, "G11"},
    {Test::Zero, Test::Zero, Test::Alive, Test::Zero, Test::Zero, Greats::FfmOnly, Outcome::Excluded, "G12"},
    {Test::Zero, Test::Zero, Test::Alive, Test::Zero, Test::Zero, Greats::NoneAlive, Outcome::NoGrandmother, "G0"},
    // No father, mother or grandfather.
    {Test::Zero, Test::Zero, Test::Zero, Test::Alive, Test::Alive, Greats::Any, Outcome::Sixth, "G4"},
    {Test::Zero, Test::Zero, Test::Zero, Test::Alive, Test::Zero, Greats::Any, Outcome::Sixth, "G5"},
    {Test::Zero, Test::Zero, Test::Zero, Test::Zero, Test::Alive, Greats::Any, Outcome::Sixth, "G6"},
    {Test::Zero, Test::Zero, Test::Zero, Test::Zero, Test::Zero, Greats::SomeAlive, Outcome::Sixth, "G7"},
    {Test::Zero, Test::Zero, Test::Zero, Test::Zero, Test::Zero, Greats::NoneAlive, Outcome::NoGrandmother, "G0"},
};

bool Holds(Test test, std::int16_t count)
{
    switch (test) {
    case Test::Any: return true;
    case Test::Zero: return count == 0;
    case Test::Alive: return count > 0;
    }
    return false;
}

bool Holds(Greats test, const HeirCounts& h)
{
    const bool someAlive = h.GrandMothersMother > 0 || h.FathersGrandMother > 0 || h.GrandFathersMother > 0;
    switch (test) {
    case Greats::Any: return true;
    case Greats::MmmZero: return h.GrandMothersMother == 0;
    case Greats::MmmAlive: return h.GrandMothersMother > 0;
    case Greats::MmmOrFmmAlive: return h.GrandMothersMother > 0 || h.FathersGrandMother > 0;
    case Greats::FfmOnly:
        return h.GrandFathersMother > 0 && h.GrandMothersMother == 0 && h.FathersGrandMother == 0;
    case Greats::SomeAlive: return someAlive;
    case Greats::NoneAlive: return !someAlive;
    }
    return false;
}

const DecisionRow* FindRow(const HeirCounts& h)
{
    for (const DecisionRow& row : kDecision) {
        if (Holds(row.Father, h.Father) && Holds(row.Mother, h.Mother) && Holds(row.GrandFather, h.GrandFather) &&
            Holds(row.MothersMother, h.MothersMother) && Holds(row.FathersMother, h.FathersMother) &&
            Holds(row.GreatGrandmothers, h))
            return &row;
    }
    return nullptr;
}

// One kind of grandmother: her code in the combination's name, her slot and
// how many of her are alive.
struct Kind {
    const char* Code;
    int Slot;
    std::int16_t Count;
};

// The kinds alive among those given take the share together: their codes
// joined by "+", their heads added, the amount filed under the first of
// them. Nobody alive is "Non".
void NameCombination(CaseSession& s, std::initializer_list<Kind> kinds)
{
    std::string name;
    std::int16_t heads = 0;
    int filedUnder = -1;
    for (const Kind& kind : kinds) {
        if (kind.Count <= 0) continue;
        name += name.empty() ? kind.Code : std::string("+") + kind.Code;
        heads = Add16(heads, kind.Count);
        if (filedUnder < 0) filedUnder = kind.Slot;
    }
    s.Rules.GrandmotherCombination = name.empty() ? "Non" : name;
    s.Rules.GrandmotherHeadCount = heads;
    if (filedUnder >= 0) s.Rules.KindShareAmount[filedUnder] = s.Shares.Amount(HeirGroup::TrueGrandmother);
}

}  // namespace

void AddGrandmotherEntries(ExplanationCatalogue& catalogue)
{
    // Each entry is a case sentence and a ruling sentence.
    const auto add = [&catalogue](const char* label, const std::string& caseText, const std::string& ruling) {
        catalogue.Add(label, caseText + CRLF + CRLF + ruling + CRLF + CRLF);
    };
    const std::string fatherExcludesHisSide =
        "In presence of father no True grandmother from paternal side, if present, will inherit any share. ";
    const std::string bothParentsDead = "In the case under examination, both father and mother of the deceased are NOT alive. ";

    add("G0",
        "In the case under examination, non of the ascendant female members on either side, i.e. peternal and "
        "maternal, is alive.",
        "under the above situation, there is non as true grandmother and hence, share of true grandmother in the net "
        "estate wealth will be zero.");
    add("G1",
        "In the case under examination, mother of the deceased is NOT alive but father is alive and maternal "
        "grandmother is alive.",
        fatherExcludesHisSide +
            "Since mother's mother is alive, only she will be eligible to get share in the net estate wealth equal to "
            "one sixth (1/6) i.e.");
    add("G2",
        "In the case under examination, mother and mother's mother of the deceased are NOT alive but father is alive "
        "and maternal great grandmother is alive.",
        fatherExcludesHisSide +
            "Since mother's mother's mother (grandmother's mother) is alive, only she will be eligible to get share in "
            "the net estate wealth equal to one sixth (1/6) i.e.");
    add("G3", "In the case under examination, Mother of the deceased is alive.",
        "In presence of Mother no True grandmother from either paternal side or maternal side can inherit any share. "
        "So the share of True grandmother, if any, in  the net estate wealth is zero.");
    add("G4", bothParentsDead + "Moreover, both mother's mother and father's mother are alive.",
        "Under the above situation both types of True grandmothers, paternal and maternal, shall inherit. Each true "
        "grandmother shall share equally from the one sixth estate. Total share of true grandmothers in the net "
        "estate wealth will be one sixth (1/6) i.e.");
    add("G5", bothParentsDead + "However, mother's mother is alive.",
        "Under the above situation maternal True grandmother shall inherit. Total share of true grandmother in the "
        "net estate wealth will be one sixth (1/6) i.e.");
    add("G6",
        bothParentsDead +
            "Moreover, mother's mother and mother's mother's mother are also NOT alive. However, father's mother is "
            "alive.",
        "Under the above situation paternal True grandmother (father's mother) only shall inherit. Share of true "
        "grandmother in the net estate wealth will be one sixth (1/6) i.e.");
    add("G7",
        bothParentsDead +
            "Moreover, NON of mother's mother or father's mother are alive. However, only great grandmother(s) is/are "
            "alive.",
        "Under the above situation True grandmother i.e. great grandmother(s) only shall inherit. In case number of "
        "great grandmother(s) is more then one then each will get equal share. Share of true grandmother in the net "
        "estate wealth will be one sixth (1/6) i.e.");
    add("G8",
        "In the case under examination, mother and mother's mother of the deceased are NOT alive but father is alive "
        "alongwith father's mother and maternal great grandmother.",
        fatherExcludesHisSide +
            "So, father's mother can not inherit. Further, in presence of nearer one the remoter will not inherit, so "
            "mother's mother's mother (grandmother's mother) can not inherit in presence of father's mother. Under "
            "the circumstances, share of true grandmother in the  net estate wealth is zero.");
    // The grandfather excludes only his own mother, not his wife.
    add("G9",
        "In the case under examination, both father and mother of the deceased are NOT alive but grand father "
        "(father's father) is alive. Moreover, mother's mother is NOT alive. However, father's mother is alive.",
        "In presence of grand father only his own mother (father's father's mother) can not inherit; father's mother "
        "is not excluded by him. Further, in presence of nearer one the remoter will not inherit, so no great "
        "grandmother can inherit in presence of father's mother. Under the above situation paternal True "
        "grandmother (father's mother) only shall inherit. Share of true grandmother in the net estate wealth will "
        "be one sixth (1/6) i.e.");
    const std::string grandfatherAlive =
        "In the case under examination, both father and mother of the deceased are NOT alive but grand father "
        "(father's father) is alive. ";
    const std::string grandfatherExcludesHisMother =
        "In presence of grand father only his own mother (father's father's mother) can not inherit. ";
    add("G10", grandfatherAlive + "Moreover, father's mother is NOT alive. However, mother's mother is alive.",
        grandfatherExcludesHisMother +
            "Further, in presence of nearer one the remoter will not inherit. Since mother's mother is alive, only "
            "she will be eligible to get share in the net estate wealth equal to one sixth (1/6) i.e.");
    add("G11",
        grandfatherAlive +
            "Moreover, NON of mother's mother or father's mother are alive. However, mother's mother's mother and/ "
            "or father's mother's mother (great grandmother(s)) is/are alive.",
        grandfatherExcludesHisMother +
            "Under the above situation mother's mother's mother and father's mother's mother, whoever of them is "
            "alive, shall inherit. In case number of such great grandmother(s) is more then one then each will get "
            "equal share. Share of true grandmother in the net estate wealth will be one sixth (1/6) i.e.");
    add("G12",
        grandfatherAlive +
            "Moreover, NON of mother's mother, father's mother, mother's mother's mother or father's mother's "
            "mother is alive. However, father's father's mother is alive.",
        grandfatherExcludesHisMother +
            "So, father's father's mother can not inherit. Under the circumstances, share of true grandmother in "
            "the net estate wealth is zero.");
}

void TrueGrandmotherRule(CaseSession& s)
{
    s.View.Label2 = "TRUE GRAND MOTHER'S SHARE";
    const HeirGroup g = HeirGroup::TrueGrandmother;
    double amount = 0.0;
    std::int16_t n = 0;
    std::int16_t d = 1;
    std::string e = s.Catalogue.Get("G0");

    const DecisionRow* row = FindRow(s.Heirs());
    if (row != nullptr && row->Result != Outcome::NoGrandmother) {
        if (row->Result == Outcome::Sixth) {
            amount = DivisibleEstate(s) / 6;
            n = 1;
            d = 6;
        }
        e = s.Catalogue.Get(row->Label) + TAB + money(amount);
    }

    s.Shares.Amount(g) = amount;
    s.Shares.SetFraction(g, n, d);
    s.Shares.Explanation(g) = e;
    s.View.Text2 = e + frac(n, d);
    s.View.Label3 = money(amount) + frac(n, d);

    NameGrandmotherCombination(s);
}

void NameGrandmotherCombination(CaseSession& s)
{
    const HeirCounts& h = s.Heirs();
    const Kind mm{"MM", HeirSlot::MothersMother, h.MothersMother};
    const Kind mmm{"MMM", HeirSlot::GrandMothersMother, h.GrandMothersMother};
    const Kind fm{"FM", HeirSlot::FathersMother, h.FathersMother};
    const Kind ffm{"FFM", HeirSlot::GrandFathersMother, h.GrandFathersMother};
    const Kind fmm{"FMM", HeirSlot::FathersGrandMother, h.FathersGrandMother};

    if (h.Mother > 0) {
        NameCombination(s, {});
    } else if (h.Father > 0) {
        // Only the maternal side is left; its nearest generation takes.
        if (h.MothersMother > 0) NameCombination(s, {mm});
        else NameCombination(s, {mmm});
    } else if (h.FathersMother > 0 || h.MothersMother > 0) {
        NameCombination(s, {fm, mm});
    } else if (h.GrandFather > 0) {
        // The grandfather shuts out his own mother only.
        NameCombination(s, {fmm, mmm});
    } else {
        NameCombination(s, {ffm, fmm, mmm});
    }
}

}  // namespace qismora
