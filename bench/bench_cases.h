// What the engine's and the settlement's benchmarks share: a session's
// dialogs that answer at once, a fixed clock, and the typed heirs of a small
// case and of a case with every kind of heir.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "case/clock.h"
#include "case/dialogs.h"
#include "case/case_record.h"

namespace qismora::bench {

// Every message is answered at once, as a user pressing OK or No would.
class SilentDialogs : public Dialogs {
public:
    MessageAnswer Message(const std::string&, MessageIcon, MessageButtons buttons) override
    {
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
    }
};

inline ClockReading FixedMoment() { return ClockReading{2026, 3, 5, 14, 7, 9}; }

// The heir boxes typed: (slot, count).
using Typed = std::vector<std::pair<int, int>>;

// Two sons and a wife.
inline const Typed kSmallCase = {{HeirSlot::Spouse, 1}, {HeirSlot::Sons, 2}};

// One of every heir kind (the benchmarks tick the first class-II residuary too).
inline const Typed kEveryHeir = {
    {HeirSlot::Spouse, 1},             {HeirSlot::Sons, 1},
    {HeirSlot::Daughters, 1},          {HeirSlot::GrandSons, 1},
    {HeirSlot::GrandDaughters, 1},     {HeirSlot::GreatGrandSons, 1},
    {HeirSlot::GreatGrandDaughters, 1}, {HeirSlot::Father, 1},
    {HeirSlot::GrandFather, 1},        {HeirSlot::GreatGrandFather, 1},
    {HeirSlot::Mother, 1},             {HeirSlot::MothersMother, 1},
    {HeirSlot::GrandMothersMother, 1}, {HeirSlot::FathersMother, 1},
    {HeirSlot::GrandFathersMother, 1}, {HeirSlot::FathersGrandMother, 1},
    {HeirSlot::FullBrothers, 1},       {HeirSlot::FullSisters, 1},
    {HeirSlot::ConsanguineSisters, 1}, {HeirSlot::ConsanguineBrothers, 1},
    {HeirSlot::UterineSisters, 1},     {HeirSlot::UterineBrothers, 1},
};

}  // namespace qismora::bench
