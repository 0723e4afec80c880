/*
 * Supplies the case window's slot captions, maps heir slots to the counts in HeirCounts, and names
 * share-table groups and residuary flags for the command line's JSON. Only the spouse slot depends
 * on the gender: a female deceased reads the husband's caption and count, a male one the wives'.
 * The name tables are indexed by the enum values, so their order must track HeirGroup and
 * ResiduaryFlag.
 */
#include "case/case_record.h"

#include "case/numbers.h"

namespace qismora {

// Entry i captions tick box i of CaseRecord::ClassTwoResiduaryTicks, so reordering one without the
// other mislabels the boxes.
const std::array<const char*, ClassTwoBoxCount> ClassTwoCaptions = {
    "Full Brother's son",
    "Consanguine Brother's son",
    "Full Brother's son's son",
    "Consanguine Brother's son's son",
    "Full Uncle",
    "Consanguine Uncle",
    "Full Uncle's son",
    "Consanguine Uncle's son",
    "Full Uncle's son's son",
    "Cons. Uncle's son's son",
    "Uncle's son's son's son",
    "Cons. Uncle's  SS son",
};

// Slots 8-12 and numbers outside 0-33 fall to the default and get an empty caption; slot 0 is the
// gender label, not a heir.
std::string SlotCaption(int slot, DeceasedGender gender)
{
    switch (slot) {
    case 0: return "CASE WHEN DECEASED IS A";
    case 1: return gender == DeceasedGender::Female ? "Husband" : "Wives";
    case 2: return "Sons";
    case 3: return "Daughters";
    case 4: return "Grand Sons";
    case 5: return "Grand Daughters";
    case 6: return "Great grand Sons";
    case 7: return "Gt. gnd. Daughter";
    case 13: return "Father";
    case 14: return "Grand Father";
    case 15: return "Great grand Father";
    case 16: return "Mother";
    case 17: return "Mother's Mother";
    case 18: return "Gr. Mot's Mother";
    case 19: return "Father's Mother";
    case 20: return "Gd. Fath's Mother";
    case 21: return "Father's G.Moth.";
    case 22: return "Brothers (Full)";
    case 23: return "Sisters (Full)";
    case 24: return "Deceased";
    case 25: return "Gross Estate";
    case 26: return "Funeral exp.";
    case 27: return "Debts";
    case 28: return "Will(s)";
    case 29: return "Net Estate";
    case 30: return "Consanguine Sister";
    case 31: return "Consang. Brother";
    case 32: return "Uterine Sisters";
    case 33: return "Uterine Brothers";
    default: return "";
    }
}

// Returns a reference into h, so a caller can write a box's count straight into the case. Only the
// slots IsHeirSlot accepts have a case; any other slot, including 0 and the name and estate slots
// 24-29, reaches RaiseFailure with SubscriptOutOfRange.
std::int16_t& CountOfSlot(HeirCounts& h, int slot, DeceasedGender gender)
{
    switch (slot) {
    case 1: return gender == DeceasedGender::Female ? h.Husband : h.Wives;
    case 2: return h.Sons;
    case 3: return h.Daughters;
    case 4: return h.GrandSons;
    case 5: return h.GrandDaughters;
    case 6: return h.GreatGrandSons;
    case 7: return h.GreatGrandDaughters;
    case 13: return h.Father;
    case 14: return h.GrandFather;
    case 15: return h.GreatGrandFather;
    case 16: return h.Mother;
    case 17: return h.MothersMother;
    case 18: return h.GrandMothersMother;
    case 19: return h.FathersMother;
    case 20: return h.GrandFathersMother;
    case 21: return h.FathersGrandMother;
    case 22: return h.FullBrothers;
    case 23: return h.FullSisters;
    case 30: return h.ConsanguineSisters;
    case 31: return h.ConsanguineBrothers;
    case 32: return h.UterineSisters;
    case 33: return h.UterineBrothers;
    default: break;
    }
    RaiseFailure(FailureNumber::SubscriptOutOfRange);
}

// Reuses the writable overload so the mapping exists once; the reference it yields is only read,
// as the count is returned by value.
std::int16_t CountOfSlot(const HeirCounts& heirs, int slot, DeceasedGender gender)
{
    return CountOfSlot(const_cast<HeirCounts&>(heirs), slot, gender);
}

const char* HeirGroupName(HeirGroup group)
{
    static const char* const names[HeirGroupCount] = {
        "Wife", "Husband", "Daughters", "Father", "Mother", "TrueGrandmother", "SonsDaughters",
        "SonsSonsDaughters", "FullSisters", "FullBrothers", "ConsanguineSisters",
        "ConsanguineBrothers", "UterineSisters", "UterineBrothers",
    };
    // No range check here: group must be one of the HeirGroup values, whose numbers 0-13 are the
    // array positions.
    return names[Index(group)];
}

const char* ResiduaryFlagName(int index)
{
    static const char* const names[ResiduaryFlagCount] = {
        "Son", "DaughterWithSon", "UltimateFather", "UltimateFatherWithSixth",
        "SonsDaughterWithLowerSonsSon", "FullSiblingsWithDaughters", "FullSisterWithDaughters",
        "SonsSon", "FullBrotherAndSister", "FullBrother", "ConsanguineSisterWithDaughters",
        "SonsSonsSon", "ConsanguineBrotherAndSister", "ConsanguineSiblingsWithDaughters",
        "ConsanguineBrother", "SonsDaughterWithEqualSonsSon", "SonsSonsDaughterWithEqualSonsSon",
        "SonsSonsDaughterWithSonsDaughter", "SonsSonsSonWithSonsDaughter", "", "ClassTwoResiduary",
    };
    // Out-of-range indices give an empty name; index 19 is empty too, so an empty result alone
    // does not tell them apart.
    if (index < 0 || index >= ResiduaryFlagCount) return "";
    return names[index];
}

}  // namespace qismora
