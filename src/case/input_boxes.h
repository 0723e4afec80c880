// What the engine reads instead of the case window's widgets: the texts of
// the input boxes by slot, the gender list's choice and the class-II ticks.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "case/case_record.h"

namespace qismora {

struct InputBoxes {
    // Slot-indexed texts (slots 8-12 have no box and stay empty).
    std::array<std::string, HeirSlot::Count> Text;
    int GenderIndex = 0;  // 0 Male, 1 Female
    std::array<bool, ClassTwoBoxCount> Ticked{};
    // The persons of an heir box by name, in the order typed ("<CountKey>Names"
    // in a case file, the name column of the settlement table in the window).
    // A box may name fewer persons than its count; the rest go unnamed.
    std::array<std::vector<std::string>, HeirSlot::Count> Names;

    InputBoxes() { SetDefaults(); }

    // The texts the case window shows when it loads: heir boxes "0", the name
    // "DEZADUZE", gross estate "18600", funeral "1000", debts "5000",
    // wills "2600", net estate "0"; gender Male; nothing ticked.
    void SetDefaults();

    DeceasedGender Gender() const
    {
        return GenderIndex == 1 ? DeceasedGender::Female : DeceasedGender::Male;
    }
};

}  // namespace qismora
