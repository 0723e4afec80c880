/*
 * Shows the class-II residuaries as a group of three columns of ticks, with a help picture that
 * answers a double-click. Each column holds Rows check boxes with Latin captions, and two hidden
 * panels, one per script, hold the Urdu and Arabic captions. When a panel is shown it sits over
 * the Latin captions, just right of the check squares, so only the ticks stay visible. The boxes
 * report their moves and resizes to their column, which then places both panels again. The frame
 * turns a flat box index into a column and a row, and shows or hides the panels per language.
 */
#include "ui/class_two_frame.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/case_widgets.h"

namespace qismora::ui {

ClassTwoColumn::ClassTwoColumn(int firstIndex, QWidget* parent) : QWidget(parent)
{
    // With no margins or spacing, the boxes' geometry is the only thing placeOverlays has to
    // follow.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int row = 0; row < Rows; ++row) {
        const int k = firstIndex + row;
        auto* box = new QCheckBox(QString::fromLatin1(ClassTwoCaptions[k]), this);
        box->setObjectName(QStringLiteral("Check1_%1").arg(k));
        box->setAccessibleName(box->text());
        // The column watches its own boxes, so any move or resize places the panels again.
        box->installEventFilter(this);
        layout->addWidget(box);
        boxes_[row] = box;
    }
    // placeOverlays takes captions by row from findChildren, so makeOverlay must create them in
    // row order.
    urdu_ = makeOverlay(QStringLiteral("UrduOverlay"), UrduFont(), UrduClassTwoCaption, firstIndex);
    arabic_ = makeOverlay(QStringLiteral("ArabicOverlay"), ArabicFont(), ArabicClassTwoCaption, firstIndex);

    // Each row is as tall as the tallest script, and the column as wide as
    // the check square with the widest caption of any language.
    int height = 0;
    int captionWidth = 0;
    for (QWidget* overlay : {urdu_, arabic_})
        for (QLabel* caption : overlay->findChildren<QLabel*>()) {
            height = std::max(height, caption->sizeHint().height());
            captionWidth = std::max(captionWidth, caption->sizeHint().width());
        }
    int boxWidth = 0;
    for (QCheckBox* box : boxes_) {
        box->setMinimumHeight(height);
        boxWidth = std::max(boxWidth, box->sizeHint().width());
    }
    // The captions start 2 px into the panel, so the 4 leaves room on both sides: a 20 px square
    // and a 90 px caption give 114, unless a Latin box asks for more.
    setMinimumWidth(std::max(squareWidth() + captionWidth + 4, boxWidth));
}

int ClassTwoColumn::squareWidth() const
{
    QStyleOptionButton option;
    option.initFrom(boxes_[0]);
    // The left edge of the contents rectangle is the width the style gives the check square and
    // its gap, so it changes with the style.
    return style()->subElementRect(QStyle::SE_CheckBoxContents, &option, boxes_[0]).left();
}

QWidget* ClassTwoColumn::makeOverlay(const QString& name, const QFont& font, QString (*caption)(int), int firstIndex)
{
    auto* overlay = new QWidget(this);
    overlay->setObjectName(name);
    // An opaque white background hides the Latin captions under the panel.
    overlay->setAutoFillBackground(true);
    QPalette palette = overlay->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    overlay->setPalette(palette);
    for (int row = 0; row < Rows; ++row)
        MakeScriptCaption(caption(firstIndex + row), font, name + QStringLiteral("_%1").arg(firstIndex + row), overlay);
    overlay->hide();
    return overlay;
}

bool ClassTwoColumn::eventFilter(QObject* watched, QEvent* event)
{
    // The base filter's answer is returned, so the box still gets the event.
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) placeOverlays();
    return QWidget::eventFilter(watched, event);
}

void ClassTwoColumn::placeOverlays()
{
    // An overlay starts just right of the check squares and covers the captions.
    const int left = squareWidth();
    const int top = boxes_.front()->geometry().top();
    const int bottom = boxes_.back()->geometry().bottom();
    for (QWidget* overlay : {urdu_, arabic_}) {
        // QRect's bottom is inclusive, so adding 1 gives the full height from the first box to the
        // last.
        overlay->setGeometry(left, top, width() - left, bottom - top + 1);
        const QList<QLabel*> captions = overlay->findChildren<QLabel*>();
        for (int row = 0; row < Rows && row < captions.size(); ++row) {
            const QRect box = boxes_[row]->geometry();
            captions[row]->setGeometry(2, box.top() - top, overlay->width() - 2, box.height());
        }
        // Raising keeps the panel above the boxes; when both are visible, the Arabic one ends on
        // top.
        overlay->raise();
    }
}

ClassTwoFrame::ClassTwoFrame(QWidget* parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("Frame3"));
    setTitle(QStringLiteral("Class II residuaries (Asaba'): tick those alive"));
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(10);
    layout->setContentsMargins(6, 2, 6, 2);
    for (int c = 0; c < 3; ++c) {
        // Column c begins at index c * Rows, so box k sits in column k / Rows at row k % Rows.
        columns_[c] = new ClassTwoColumn(c * ClassTwoColumn::Rows, this);
        layout->addWidget(columns_[c]);
    }
    help_ = new ActiveLabel(QString(), ActiveLabel::Trigger::DoubleClick, this);
    help_->setObjectName(QStringLiteral("Image37"));
    help_->setPixmap(PicturePixmap(QStringLiteral(":/case/class-two-help.svg"), QSize(32, 32), this));
    help_->setAccessibleName(QStringLiteral("Class II residuaries"));
    help_->setToolTip(QStringLiteral("Double-click for help on the class II residuaries"));
    layout->addWidget(help_, 0, Qt::AlignRight | Qt::AlignTop);
    connect(help_, &ActiveLabel::doubleClicked, this, &ClassTwoFrame::helpDoubleClicked);
}

QCheckBox* ClassTwoFrame::checkBox(int k) const
{
    // For example, k = Rows + 1 is column 1, row 1; any k outside the range gives null.
    if (k < 0 || k >= ClassTwoBoxCount) return nullptr;
    return columns_[k / ClassTwoColumn::Rows]->checkBox(k % ClassTwoColumn::Rows);
}

void ClassTwoFrame::showOverlays(const OverlayVisibility& visibility)
{
    for (ClassTwoColumn* column : columns_) {
        column->urduOverlay()->setVisible(visibility.Urdu);
        column->arabicOverlay()->setVisible(visibility.Arabic);
    }
}

}  // namespace qismora::ui
