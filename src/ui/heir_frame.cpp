/*
 * Builds the heir group box: three groups of rows taken from kColumns, each row holding a label, a
 * narrow count box, and Urdu and Arabic captions stacked in one grid cell, plus a clickable
 * new-case picture. Each group takes four grid columns. Labels, boxes and captions are stored by
 * slot, and the rows' events are forwarded as labelDoubleClicked, boxDoubleClicked and
 * boxTextChanged. The spouse row holds four captions, one per language and deceased gender, so
 * showCaptions only switches visibility and nothing is rebuilt.
 */
#include "ui/heir_frame.h"

#include <QAction>
#include <QGridLayout>

#include <algorithm>
#include <vector>

#include "ui/case_widgets.h"

namespace qismora::ui {

namespace {

// The three columns of the frame: descendants (with the spouse), ascendants,
// siblings.
const std::vector<std::vector<int>> kColumns = {
    {HeirSlot::Spouse, HeirSlot::Sons, HeirSlot::Daughters, HeirSlot::GrandSons, HeirSlot::GrandDaughters,
     HeirSlot::GreatGrandSons, HeirSlot::GreatGrandDaughters},
    {HeirSlot::Father, HeirSlot::GrandFather, HeirSlot::GreatGrandFather, HeirSlot::Mother, HeirSlot::MothersMother,
     HeirSlot::GrandMothersMother, HeirSlot::FathersMother, HeirSlot::GrandFathersMother,
     HeirSlot::FathersGrandMother},
    {HeirSlot::FullBrothers, HeirSlot::FullSisters, HeirSlot::ConsanguineSisters, HeirSlot::ConsanguineBrothers,
     HeirSlot::UterineSisters, HeirSlot::UterineBrothers},
};

// For example, group 2's label column is grid column 8 and its caption column is grid column 10.
constexpr int kGridColumnsPerGroup = 4;  // label, box, caption, gap

}  // namespace

HeirFrame::HeirFrame(QWidget* parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("Frame1"));
    setTitle(QStringLiteral("ALIVE QURANIC SHARERS OF MALE DECEASED"));
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(0);
    grid->setContentsMargins(6, 2, 6, 2);
    for (int group = 0; group < static_cast<int>(kColumns.size()); ++group) {
        for (int row = 0; row < static_cast<int>(kColumns[group].size()); ++row) addRow(grid, row, group, kColumns[group][row]);
        // Gap columns 3 and 7 get at least 10 pixels; no gap column follows the last group.
        if (group + 1 < static_cast<int>(kColumns.size())) grid->setColumnMinimumWidth(group * kGridColumnsPerGroup + 3, 10);
    }

    newCase_ = new ActiveLabel(QString(), ActiveLabel::Trigger::Click, this);
    newCase_->setObjectName(QStringLiteral("Image2"));
    newCase_->setPixmap(PicturePixmap(QStringLiteral(":/case/new-case.svg"), QSize(32, 32), this));
    newCase_->setAccessibleName(QStringLiteral("New case"));
    newCase_->setToolTip(QStringLiteral("New case: every heir box back to 0"));
    newCase_->setCursor(Qt::PointingHandCursor);
    newCase_->setAlignment(Qt::AlignCenter);
    newCase_->setLineWidth(1);
    // Borderless with a margin of 3. The pressed state draws a 1-pixel box with a margin of 2, so
    // the picture does not shift.
    setNewCaseBorder(false);
    // Placed below the third group's six rows, from row 6 and grid column 8, spanning 3 rows and 3
    // columns.
    grid->addWidget(newCase_, static_cast<int>(kColumns[2].size()), 2 * kGridColumnsPerGroup, 3, 3,
                    Qt::AlignRight | Qt::AlignBottom);
    // Pressing draws the border; only a completed click is forwarded as newCaseClicked.
    connect(newCase_, &ActiveLabel::pressed, this, [this] { setNewCaseBorder(true); });
    connect(newCase_, &ActiveLabel::clicked, this, &HeirFrame::newCaseClicked);

    // Every caption of a column takes the room of the widest of its
    // languages, and every row the height of the tallest script, so a change
    // of language moves nothing.
    int height = 0;
    // One height, taken over every caption of both scripts, is applied to all rows.
    for (QLabel* caption : captions_) height = std::max(height, caption->sizeHint().height());
    for (int group = 0; group < static_cast<int>(kColumns.size()); ++group) {
        int width = 0;
        // The group property set in addCaption sorts the captions into their columns.
        for (QLabel* caption : captions_)
            if (caption->property("group").toInt() == group) width = std::max(width, caption->sizeHint().width());
        grid->setColumnMinimumWidth(group * kGridColumnsPerGroup + 2, width);
    }
    // rowCount includes the rows spanned by the new-case picture, so they get the same minimum
    // height.
    for (int row = 0; row < grid->rowCount(); ++row) grid->setRowMinimumHeight(row, height);
}

void HeirFrame::addRow(QGridLayout* grid, int row, int group, int slot)
{
    const QString caption = QString::fromStdString(SlotCaption(slot, DeceasedGender::Male));
    ActiveLabel* label = MakeSlotLabel(slot, caption, this);
    label->setToolTip(QStringLiteral("Double-click to see the share, or press Return in its box"));
    CaseBox* box = MakeSlotBox(slot, caption, this);
    label->setBuddy(box);
    // The width fits four digits plus 12 pixels.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    // These arrays are indexed by slot itself, not by an offset.
    labels_[slot] = label;
    boxes_[slot] = box;
    const int column = group * kGridColumnsPerGroup;
    grid->addWidget(label, row, column);
    grid->addWidget(box, row, column + 1);

    connect(label, &ActiveLabel::doubleClicked, this, [this, slot] { emit labelDoubleClicked(slot); });
    // The same from the keyboard and from the label's context menu.
    connect(box, &QLineEdit::returnPressed, this, [this, slot] { emit labelDoubleClicked(slot); });
    auto* showShare = new QAction(QStringLiteral("Show share"), label);
    showShare->setObjectName(QStringLiteral("ShowShare"));
    connect(showShare, &QAction::triggered, this, [this, slot] { emit labelDoubleClicked(slot); });
    label->addAction(showShare);
    // A right click on the label lists the label's actions, here just Show share.
    label->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(box, &CaseBox::doubleClicked, this, [this, slot] { emit boxDoubleClicked(slot); });
    connect(box, &QLineEdit::textChanged, this, &HeirFrame::boxTextChanged);

    // The spouse row gets four captions in one cell, one per deceased gender and language. The
    // early return leaves urdu_ and arabic_ null for the spouse slot, which showCaptions skips.
    if (slot == HeirSlot::Spouse) {
        for (DeceasedGender gender : {DeceasedGender::Male, DeceasedGender::Female}) {
            const int g = static_cast<int>(gender);
            const QString who = gender == DeceasedGender::Male ? QStringLiteral("Wife") : QStringLiteral("Husband");
            urduSpouse_[g] = MakeScriptCaption(UrduSpouseCaption(gender), UrduFont(), QStringLiteral("UrduSpouse") + who, this);
            arabicSpouse_[g] = MakeScriptCaption(ArabicSpouseCaption(gender), ArabicFont(), QStringLiteral("ArabicSpouse") + who, this);
            // All four captions share the cell and overlap; the visibility flags decide which one
            // shows.
            addCaption(grid, urduSpouse_[g], row, group);
            addCaption(grid, arabicSpouse_[g], row, group);
        }
        return;
    }
    urdu_[slot] = MakeScriptCaption(UrduHeirCaption(slot), UrduFont(), QStringLiteral("UrduCaption_%1").arg(slot), this);
    arabic_[slot] = MakeScriptCaption(ArabicHeirCaption(slot), ArabicFont(), QStringLiteral("ArabicCaption_%1").arg(slot), this);
    addCaption(grid, urdu_[slot], row, group);
    addCaption(grid, arabic_[slot], row, group);
}

void HeirFrame::addCaption(QGridLayout* grid, QLabel* caption, int row, int group)
{
    // The constructor reads this property back to size each group's caption column.
    caption->setProperty("group", group);
    captions_.push_back(caption);
    grid->addWidget(caption, row, group * kGridColumnsPerGroup + 2);
}

void HeirFrame::setSpouseCaption(const QString& caption)
{
    // The box's accessible name follows the label, so screen readers announce the current spouse.
    labels_[HeirSlot::Spouse]->setText(caption);
    boxes_[HeirSlot::Spouse]->setAccessibleName(caption);
}

void HeirFrame::showCaptions(const CaptionVisibility& visibility)
{
    // The null checks skip the spouse slot and any slot that is not listed in kColumns.
    for (int slot = 0; slot < HeirSlot::Count; ++slot) {
        if (urdu_[slot]) urdu_[slot]->setVisible(visibility.UrduHeirs);
        if (arabic_[slot]) arabic_[slot]->setVisible(visibility.ArabicHeirs);
    }
    urduSpouse(DeceasedGender::Male)->setVisible(visibility.UrduWife);
    urduSpouse(DeceasedGender::Female)->setVisible(visibility.UrduHusband);
    arabicSpouse(DeceasedGender::Male)->setVisible(visibility.ArabicWife);
    arabicSpouse(DeceasedGender::Female)->setVisible(visibility.ArabicHusband);
}

void HeirFrame::setNewCaseBorder(bool on)
{
    newCase_->setFrameShape(on ? QFrame::Box : QFrame::NoFrame);
    newCase_->setMargin(on ? 2 : 3);
}

}  // namespace qismora::ui
