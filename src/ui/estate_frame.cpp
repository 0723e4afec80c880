/*
 * Lays out the deceased and estate group box on one grid: the gender list and its label first, the
 * name beside them, then the estate figures three to a row, and the animation. Each figure takes
 * four grid columns. addFigure creates each label and box, stores them by their slot's offset from
 * First, and forwards their double-clicks and text changes as the frame's own signals.
 */
#include "ui/estate_frame.h"

#include <QComboBox>
#include <QGridLayout>

#include "ui/caption_language.h"
#include "ui/case_widgets.h"

namespace qismora::ui {

namespace {

// For example, figure column 2 starts at grid column 8.
constexpr int kGridColumnsPerFigure = 4;  // label, caption, box, gap

}  // namespace

EstateFrame::EstateFrame(QWidget* parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("Frame2"));
    setTitle(QStringLiteral("The deceased and the estate"));
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(0);
    grid->setContentsMargins(6, 2, 6, 2);

    // At construction, the label takes its caption for a male deceased.
    genderLabel_ = MakeSlotLabel(HeirSlot::GenderLabel, QString::fromStdString(SlotCaption(HeirSlot::GenderLabel, DeceasedGender::Male)), this);
    gender_ = new QComboBox(this);
    gender_->setObjectName(QStringLiteral("Combo1"));
    gender_->setAccessibleName(genderLabel_->text());
    genderLabel_->setBuddy(gender_);
    grid->addWidget(genderLabel_, 0, 0, 1, 2);
    grid->addWidget(gender_, 0, 2);
    connect(genderLabel_, &ActiveLabel::doubleClicked, this, [this] { emit labelDoubleClicked(HeirSlot::GenderLabel); });

    // The name beside the gender, then the figures three to a line.
    addFigure(grid, 0, 1, HeirSlot::DeceasedName, 2 * kGridColumnsPerFigure - 1);
    addFigure(grid, 1, 0, HeirSlot::GrossEstate);
    addFigure(grid, 1, 1, HeirSlot::FuneralExpenses);
    addFigure(grid, 1, 2, HeirSlot::Debts);
    addFigure(grid, 2, 0, HeirSlot::Wills);
    addFigure(grid, 2, 1, HeirSlot::NetEstate);
    // The net estate box takes no typing.
    box(HeirSlot::NetEstate)->setReadOnly(true);
    // Grid columns 3 and 7 are the gaps between figure columns, each given at least 8 pixels.
    for (int gap = 1; gap < 3; ++gap) grid->setColumnMinimumWidth(gap * kGridColumnsPerFigure - 1, 8);

    animation_ = new AnimatedPicture(this);
    animation_->setObjectName(QStringLiteral("Image42"));
    animation_->setAccessibleName(QStringLiteral("Animation"));
    // The animation takes the third figure position of row 2, from grid column 8 across 3 columns.
    grid->addWidget(animation_, 2, 2 * kGridColumnsPerFigure, 1, 3, Qt::AlignCenter);
}

ActiveLabel* EstateFrame::label(int slot) const
{
    // The gender label is kept outside the slot arrays, so it is checked before the range test.
    if (slot == HeirSlot::GenderLabel) return genderLabel_;
    return Holds(slot) ? labels_[slot - First] : nullptr;
}

void EstateFrame::addFigure(QGridLayout* grid, int row, int column, int slot, int boxColumns)
{
    const QString caption = QString::fromStdString(SlotCaption(slot, DeceasedGender::Male));
    ActiveLabel* label = MakeSlotLabel(slot, caption, this);
    CaseBox* box = MakeSlotBox(slot, caption, this);
    label->setBuddy(box);
    // Wide enough for nine digits, plus 12 pixels for the frame and padding.
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("000000000")) + 12);
    labels_[slot - First] = label;
    boxes_[slot - First] = box;
    const int first = column * kGridColumnsPerFigure;
    grid->addWidget(label, row, first);
    grid->addWidget(MakeScriptCaption(UrduEstateCaption(slot), UrduFont(), QStringLiteral("UrduEstate_%1").arg(slot), this),
                    row, first + 1);
    // The name box spans 7 columns, from grid column 6 to 12, so it lines up under the box and gap
    // columns of the two figure columns to its right.
    grid->addWidget(box, row, first + 2, 1, boxColumns);
    connect(label, &ActiveLabel::doubleClicked, this, [this, slot] { emit labelDoubleClicked(slot); });
    connect(box, &CaseBox::doubleClicked, this, [this, slot] { emit boxDoubleClicked(slot); });
    connect(box, &QLineEdit::textChanged, this, &EstateFrame::boxTextChanged);
}

}  // namespace qismora::ui
