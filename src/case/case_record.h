// The case and its results: the single case of the calculator, its heir
// counts and estate figures, the share table the individual rules write,
// the residuary flags they leave for the distribution, and the run flags.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qismora {

// Booleans kept in records are 16-bit values: 0 is false, -1 is true.
inline constexpr std::int16_t False16 = 0;
inline constexpr std::int16_t True16 = -1;

enum class DeceasedGender : int { Male = 0, Female = 1 };

// The index shared by the input boxes of the case window and their labels.
namespace HeirSlot {
inline constexpr int GenderLabel = 0;
inline constexpr int Spouse = 1;
inline constexpr int Sons = 2;
inline constexpr int Daughters = 3;
inline constexpr int GrandSons = 4;
inline constexpr int GrandDaughters = 5;
inline constexpr int GreatGrandSons = 6;
inline constexpr int GreatGrandDaughters = 7;
inline constexpr int Father = 13;
inline constexpr int GrandFather = 14;
inline constexpr int GreatGrandFather = 15;
inline constexpr int Mother = 16;
inline constexpr int MothersMother = 17;
inline constexpr int GrandMothersMother = 18;
inline constexpr int FathersMother = 19;
inline constexpr int GrandFathersMother = 20;
inline constexpr int FathersGrandMother = 21;
inline constexpr int FullBrothers = 22;
inline constexpr int FullSisters = 23;
inline constexpr int DeceasedName = 24;
inline constexpr int GrossEstate = 25;
inline constexpr int FuneralExpenses = 26;
inline constexpr int Debts = 27;
inline constexpr int Wills = 28;
inline constexpr int NetEstate = 29;
inline constexpr int ConsanguineSisters = 30;
inline constexpr int ConsanguineBrothers = 31;
inline constexpr int UterineSisters = 32;
inline constexpr int UterineBrothers = 33;
inline constexpr int Count = 34;
}  // namespace HeirSlot

// True for the slots that hold a heir count (1-7, 13-23, 30-33).
constexpr bool IsHeirSlot(int slot)
{
    return (slot >= 1 && slot <= 7) || (slot >= 13 && slot <= 23) || (slot >= 30 && slot <= 33);
}

// The caption of a slot's label in the case window (the spouse label reads
// "Wives" for a male deceased and "Husband" for a female one). Empty for the
// slots without a box.
std::string SlotCaption(int slot, DeceasedGender gender);

struct EstateFigures {
    double GrossEstate = 0.0;
    std::int32_t FuneralExpenses = 0;
    std::int32_t Debts = 0;
    std::int32_t Wills = 0;
    double NetEstate = 0.0;
};

struct HeirCounts {
    std::int16_t Wives = 0;
    std::int16_t Husband = 0;
    std::int16_t Sons = 0;
    std::int16_t Daughters = 0;
    std::int16_t GrandSons = 0;            // son's sons
    std::int16_t GrandDaughters = 0;       // son's daughters
    std::int16_t GreatGrandSons = 0;       // son's son's sons
    std::int16_t GreatGrandDaughters = 0;  // son's son's daughters
    std::int16_t Father = 0;
    std::int16_t GrandFather = 0;
    std::int16_t GreatGrandFather = 0;
    std::int16_t Mother = 0;
    std::int16_t MothersMother = 0;
    std::int16_t GrandMothersMother = 0;   // mother's mother's mother
    std::int16_t FathersMother = 0;
    std::int16_t GrandFathersMother = 0;   // father's father's mother
    std::int16_t FathersGrandMother = 0;   // father's mother's mother
    std::int16_t FullBrothers = 0;
    std::int16_t FullSisters = 0;
    std::int16_t ConsanguineSisters = 0;
    std::int16_t ConsanguineBrothers = 0;
    std::int16_t UterineSisters = 0;
    std::int16_t UterineBrothers = 0;
};

// The count of a heir slot, for the slots that hold one; the spouse slot
// follows the gender.
std::int16_t& CountOfSlot(HeirCounts& heirs, int slot, DeceasedGender gender);
std::int16_t CountOfSlot(const HeirCounts& heirs, int slot, DeceasedGender gender);

inline constexpr int ClassTwoBoxCount = 12;

struct CaseRecord {
    DeceasedGender Gender = DeceasedGender::Male;
    std::string DeceasedName;
    EstateFigures Estate;
    HeirCounts Heirs;
    std::array<std::int16_t, ClassTwoBoxCount> ClassTwoResiduaryTicks{};
};

// The captions of the twelve class-II residuary check boxes, in index order.
extern const std::array<const char*, ClassTwoBoxCount> ClassTwoCaptions;

// The row index of the share table.
enum class HeirGroup : int {
    Wife = 0,
    Husband = 1,
    Daughters = 2,
    Father = 3,
    Mother = 4,
    TrueGrandmother = 5,
    SonsDaughters = 6,
    SonsSonsDaughters = 7,
    FullSisters = 8,
    FullBrothers = 9,
    ConsanguineSisters = 10,
    ConsanguineBrothers = 11,
    UterineSisters = 12,
    UterineBrothers = 13,
};
inline constexpr int HeirGroupCount = 14;
inline constexpr int FractionColumnSize = 51;

constexpr int Index(HeirGroup group) { return static_cast<int>(group); }

// The name of a group as the command line's JSON spells it ("Wife", ...).
const char* HeirGroupName(HeirGroup group);

struct ShareTable {
    std::array<double, HeirGroupCount> ShareAmount{};
    std::array<std::string, HeirGroupCount> ShareExplanation;
    // Entries 0-13 belong to the groups; 14-50 are never written by a rule.
    std::array<std::int16_t, FractionColumnSize> ShareNumerator{};
    std::array<std::int16_t, FractionColumnSize> ShareDenominator{};

    double& Amount(HeirGroup g) { return ShareAmount[Index(g)]; }
    double Amount(HeirGroup g) const { return ShareAmount[Index(g)]; }
    std::string& Explanation(HeirGroup g) { return ShareExplanation[Index(g)]; }
    const std::string& Explanation(HeirGroup g) const { return ShareExplanation[Index(g)]; }
    std::int16_t& Numerator(HeirGroup g) { return ShareNumerator[Index(g)]; }
    std::int16_t Numerator(HeirGroup g) const { return ShareNumerator[Index(g)]; }
    std::int16_t& Denominator(HeirGroup g) { return ShareDenominator[Index(g)]; }
    std::int16_t Denominator(HeirGroup g) const { return ShareDenominator[Index(g)]; }
    void SetFraction(HeirGroup g, std::int16_t n, std::int16_t d)
    {
        ShareNumerator[Index(g)] = n;
        ShareDenominator[Index(g)] = d;
    }
};

// The 21 residuary flags, by index.
enum class ResiduaryFlag : int {
    Son = 0,
    DaughterWithSon = 1,
    UltimateFather = 2,
    UltimateFatherWithSixth = 3,
    SonsDaughterWithLowerSonsSon = 4,
    FullSiblingsWithDaughters = 5,
    FullSisterWithDaughters = 6,
    SonsSon = 7,
    FullBrotherAndSister = 8,
    FullBrother = 9,
    ConsanguineSisterWithDaughters = 10,
    SonsSonsSon = 11,
    ConsanguineBrotherAndSister = 12,
    ConsanguineSiblingsWithDaughters = 13,
    ConsanguineBrother = 14,
    SonsDaughterWithEqualSonsSon = 15,
    SonsSonsDaughterWithEqualSonsSon = 16,
    SonsSonsDaughterWithSonsDaughter = 17,
    SonsSonsSonWithSonsDaughter = 18,
    Unused19 = 19,
    ClassTwoResiduary = 20,
};
inline constexpr int ResiduaryFlagCount = 21;

// The flag's name as the command line's JSON spells it; empty for index 19.
const char* ResiduaryFlagName(int index);

struct ResiduaryFlags {
    std::array<std::int16_t, ResiduaryFlagCount> Values{};

    bool IsSet(ResiduaryFlag f) const { return Values[static_cast<int>(f)] != 0; }
    void Set(ResiduaryFlag f, bool on = true) { Values[static_cast<int>(f)] = on ? True16 : False16; }
    void ClearAll() { Values.fill(False16); }
};

}  // namespace qismora
