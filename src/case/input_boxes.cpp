/*
 * Fills each box with the case window's starting text, resets the gender to Male and clears every
 * tick.
 */
#include "case/input_boxes.h"

namespace qismora {

void InputBoxes::SetDefaults()
{
    // Heir slots start at "0", the rest empty.
    for (int slot = 0; slot < HeirSlot::Count; ++slot) Text[slot] = IsHeirSlot(slot) ? "0" : "";
    Text[HeirSlot::DeceasedName] = "DEZADUZE";
    Text[HeirSlot::GrossEstate] = "18600";
    Text[HeirSlot::FuneralExpenses] = "1000";
    Text[HeirSlot::Debts] = "5000";
    Text[HeirSlot::Wills] = "2600";
    Text[HeirSlot::NetEstate] = "0";
    GenderIndex = 0;
    Ticked.fill(false);
}

}  // namespace qismora
