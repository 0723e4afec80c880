// The heir frame of the case window: one row per heir kind (the label, the
// count box, and the caption in Urdu or Arabic beside it), in three columns
// (descendants, ascendants, siblings), and the new-case picture.
#pragma once

#include <QGroupBox>

#include <array>
#include <vector>

#include "case/case_record.h"
#include "ui/caption_language.h"

class QGridLayout;
class QLabel;

namespace qismora::ui {

class ActiveLabel;
class CaseBox;

class HeirFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit HeirFrame(QWidget* parent = nullptr);

    // By slot; null for a slot that is not a heir slot.
    CaseBox* box(int slot) const { return Valid(slot) ? boxes_[slot] : nullptr; }
    ActiveLabel* label(int slot) const { return Valid(slot) ? labels_[slot] : nullptr; }
    QLabel* urduCaption(int slot) const { return Valid(slot) ? urdu_[slot] : nullptr; }
    QLabel* arabicCaption(int slot) const { return Valid(slot) ? arabic_[slot] : nullptr; }
    QLabel* urduSpouse(DeceasedGender gender) const { return urduSpouse_[static_cast<int>(gender)]; }
    QLabel* arabicSpouse(DeceasedGender gender) const { return arabicSpouse_[static_cast<int>(gender)]; }
    ActiveLabel* newCasePicture() const { return newCase_; }

    void setSpouseCaption(const QString& caption);
    void showCaptions(const CaptionVisibility& visibility);
    // The border the new-case picture gets while pressed, until a box changes.
    void setNewCaseBorder(bool on);

signals:
    void labelDoubleClicked(int slot);
    void boxDoubleClicked(int slot);
    void boxTextChanged();
    void newCaseClicked();

private:
    static bool Valid(int slot) { return slot >= 0 && slot < HeirSlot::Count; }
    void addRow(QGridLayout* grid, int row, int group, int slot);
    void addCaption(QGridLayout* grid, QLabel* caption, int row, int group);

    std::array<CaseBox*, HeirSlot::Count> boxes_{};
    std::array<ActiveLabel*, HeirSlot::Count> labels_{};
    std::array<QLabel*, HeirSlot::Count> urdu_{};
    std::array<QLabel*, HeirSlot::Count> arabic_{};
    std::array<QLabel*, 2> urduSpouse_{};
    std::array<QLabel*, 2> arabicSpouse_{};
    std::vector<QLabel*> captions_;
    ActiveLabel* newCase_ = nullptr;
};

}  // namespace qismora::ui
