// The distribution engine's working state: the common-denominator store,
// the unit table and the per-case state of the residuary run.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qismora {

enum class AulRaddState : std::int16_t { None = 0, AulWithResiduaries = 11, Aul = 13, Radd = 31 };

const char* AulRaddStateName(AulRaddState state);

inline constexpr int UnitSlotCount = 11;

// The shared working store of the common-denominator procedure: one per
// program run, not per case.
struct DenominatorStore {
    std::array<std::int16_t, UnitSlotCount> DenominatorWork{};
    std::int16_t WorkCount = 0;
    std::int32_t CommonDenominator = 0;
};

struct UnitTable {
    std::int16_t SlotCount = 0;
    std::array<std::int16_t, UnitSlotCount> SlotGroup{};
    std::array<std::int16_t, UnitSlotCount> SlotNumerator{};
    std::array<std::int16_t, UnitSlotCount> SlotDenominator{};
    std::array<std::int16_t, UnitSlotCount> SlotUnits{};
    std::int16_t TotalUnits = 0;
    std::int16_t BaseUnits = 0;
    std::int16_t ResidueUnits = 0;
    std::array<std::int16_t, UnitSlotCount> NonSpouseUnits{};
    std::int16_t NonSpouseUnitSum = 0;
    std::int16_t NonSpouseDenominator = 0;
};

// The heirs who can take the residue (or a part of it) in the residue
// distribution. The ultimate father is whichever of father, grandfather and
// great-grandfather is nearest; the class-II residuary is the one named by
// ClassTwoLabel.
enum class ResidueTaker : int {
    Sons,
    Daughters,
    GrandSons,
    GrandDaughters,
    GreatGrandSons,
    GreatGrandDaughters,
    UltimateFather,
    FullBrothers,
    FullSisters,
    ConsanguineBrothers,
    ConsanguineSisters,
    ClassTwo,
};
inline constexpr int ResidueTakerCount = 12;

struct DistributionState {
    double TotalSharesAmount = 0.0;
    double NonSpouseSharesAmount = 0.0;
    double ResidueAmount = 0.0;
    AulRaddState State = AulRaddState::None;
    UnitTable Units;
    std::string SharerLines;
    std::string ResidueReportHead;
    double EachSonAmount = 0.0;
    std::string ClassTwoLabel;
    double AulRaddMultiplier = 0.0;
    double RaddNonSpouseMultiplier = 0.0;
    std::string AulReportText;
    std::string RaddReportText;
    std::int16_t FullReportFlag = 0;

    // What the last residue distribution gave to each kind of residuary (the
    // whole kind, not per head), and whether it gave the residue to anyone.
    std::array<double, ResidueTakerCount> ResidueGiven{};
    bool ResidueAssigned = false;

    double& GivenTo(ResidueTaker taker) { return ResidueGiven[static_cast<int>(taker)]; }
    double GivenTo(ResidueTaker taker) const { return ResidueGiven[static_cast<int>(taker)]; }

    // What the case reset clears: the residue, the amount of each son and
    // the per-head amounts of the residue distribution.
    void ClearWorkingAmounts();
};

}  // namespace qismora
