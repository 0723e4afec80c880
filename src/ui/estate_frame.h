// The deceased and estate frame of the case window: the gender list, the
// name, the estate figures and the net estate, each estate label with its
// Urdu caption, and the animated picture.
#pragma once

#include <QGroupBox>

#include <array>

#include "case/case_record.h"

class QComboBox;
class QGridLayout;

namespace qismora::ui {

class ActiveLabel;
class AnimatedPicture;
class CaseBox;

class EstateFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit EstateFrame(QWidget* parent = nullptr);

    // Slots 24-29; null for any other slot.
    CaseBox* box(int slot) const { return Holds(slot) ? boxes_[slot - First] : nullptr; }
    // Slot 0 (the gender list's label) and slots 24-29.
    ActiveLabel* label(int slot) const;
    QComboBox* genderList() const { return gender_; }
    AnimatedPicture* animation() const { return animation_; }

signals:
    void labelDoubleClicked(int slot);
    void boxDoubleClicked(int slot);
    void boxTextChanged();

private:
    static constexpr int First = HeirSlot::DeceasedName;
    static constexpr int Last = HeirSlot::NetEstate;
    static bool Holds(int slot) { return slot >= First && slot <= Last; }
    void addFigure(QGridLayout* grid, int row, int column, int slot, int boxColumns = 1);

    std::array<CaseBox*, Last - First + 1> boxes_{};
    std::array<ActiveLabel*, Last - First + 1> labels_{};
    ActiveLabel* genderLabel_ = nullptr;
    QComboBox* gender_ = nullptr;
    AnimatedPicture* animation_ = nullptr;
};

}  // namespace qismora::ui
