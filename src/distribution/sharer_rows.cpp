/*
 * Turns the session's heir counts into labelled sharer rows for the reports. SpouseRows gives the
 * wife row, then the husband row. OtherSharerRows gives the other sharers in a fixed order, each
 * row only when its heir is counted, and the listing chooses how the grandmothers are shown. The
 * two Any helpers test for presence, and the grandmother and father rows use them.
 */
#include "distribution/sharer_rows.h"

#include "rules/notation.h"

namespace qismora {

bool AnyGrandmother(const HeirCounts& h)
{
    // The five grandmother kinds share one row, which appears when any one of them is counted.
    return h.FathersMother > 0 || h.GrandFathersMother > 0 || h.FathersGrandMother > 0 || h.MothersMother > 0 ||
           h.GrandMothersMother > 0;
}

bool AnyUltimateFather(const HeirCounts& h) { return h.Father > 0 || h.GrandFather > 0 || h.GreatGrandFather > 0; }

std::vector<SharerRow> SpouseRows(const CaseSession& s)
{
    const HeirCounts& h = s.Heirs();
    std::vector<SharerRow> rows;
    if (h.Wives > 0) rows.push_back({"WIFE (", count(h.Wives), HeirGroup::Wife});
    if (h.Husband > 0) rows.push_back({"HUSBAND (", count(h.Husband), HeirGroup::Husband});
    return rows;
}

std::vector<SharerRow> OtherSharerRows(const CaseSession& s, SharerListing listing)
{
    const HeirCounts& h = s.Heirs();
    std::vector<SharerRow> rows;
    rows.reserve(HeirGroupCount);
    // Each row's count text is built before `present` is checked, but the row is added only when
    // `present` is true.
    const auto add = [&rows](bool present, const char* label, std::string x, HeirGroup g) {
        if (present) rows.push_back({label, std::move(x), g});
    };
    add(h.Daughters > 0, "DAUGHTERS (", count(h.Daughters), HeirGroup::Daughters);
    // The father row's brackets hold the rules' UltimateFatherName, not a count.
    add(AnyUltimateFather(h), "FATHER (", s.Rules.UltimateFatherName, HeirGroup::Father);
    add(h.Mother > 0, "MOTHER (", count(h.Mother), HeirGroup::Mother);
    // The residuary listing shows the head count, a slash, then the combination text. For a head
    // count of 2 that is "2/" followed by the combination.
    if (listing == SharerListing::Residuary)
        add(AnyGrandmother(h), "True grandmother (",
            count(s.Rules.GrandmotherHeadCount) + "/" + s.Rules.GrandmotherCombination, HeirGroup::TrueGrandmother);
    else
        add(AnyGrandmother(h), "True Grand Mother (", count(s.Rules.GrandmotherHeadCount),
            HeirGroup::TrueGrandmother);
    add(h.GrandDaughters > 0, "Son's daughter (", count(h.GrandDaughters), HeirGroup::SonsDaughters);
    add(h.GreatGrandDaughters > 0, "Son's Son's daughter (", count(h.GreatGrandDaughters),
        HeirGroup::SonsSonsDaughters);
    // Full brothers come before full sisters, but the consanguine and uterine sisters come before
    // their brothers.
    add(h.FullBrothers > 0, "BROTHER (", count(h.FullBrothers), HeirGroup::FullBrothers);
    add(h.FullSisters > 0, "SISTER (", count(h.FullSisters), HeirGroup::FullSisters);
    add(h.ConsanguineSisters > 0, "Cons. SISTER (", count(h.ConsanguineSisters), HeirGroup::ConsanguineSisters);
    add(h.ConsanguineBrothers > 0, "Cons. BROTHER (", count(h.ConsanguineBrothers), HeirGroup::ConsanguineBrothers);
    add(h.UterineSisters > 0, "Uter. SISTER (", count(h.UterineSisters), HeirGroup::UterineSisters);
    add(h.UterineBrothers > 0, "Uter. BROTHER (", count(h.UterineBrothers), HeirGroup::UterineBrothers);
    return rows;
}

}  // namespace qismora
