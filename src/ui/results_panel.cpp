/*
 * Builds the result column as one vertical stack: the title, a splitter holding the text panes and
 * the settlement views, the share label, the full-report button row, and a foot with the language
 * selector, three pictures and the execution count. The explanation and report panes share one
 * grid cell, so showing one and hiding the other swaps them in place; the report starts hidden.
 * The settlement views also start hidden; showSettlement reveals them, and placeSettlement turns
 * the splitter between beside and below by the panel's width. The static pane helpers work on
 * either pane.
 */
#include "ui/results_panel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QSplitter>
#include <QVBoxLayout>

#include "ui/caption_language.h"
#include "ui/case_widgets.h"
#include "ui/settlement_view.h"

namespace qismora::ui {

namespace {

// From this width of the column on, the settlement views stand beside the
// panes; below it, under them.
constexpr int SideBySideWidth = 1000;

QPlainTextEdit* MakePane(const QString& name, const QString& accessibleName, QWidget* parent)
{
    auto* pane = new QPlainTextEdit(parent);
    pane->setObjectName(name);
    pane->setAccessibleName(accessibleName);
    pane->setReadOnly(true);
    // The scroll bar is always shown, so the text width does not jump as a report grows past one
    // screen.
    pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab stops every eight blank widths; with a 7-pixel blank they fall every 56 pixels.
    pane->setTabStopDistance(pane->fontMetrics().horizontalAdvance(QLatin1Char(' ')) * 8);
    ResultsPanel::SetPaneColour(pane, Qt::black);
    return pane;
}

// A label that keeps one line of room when its caption is empty.
QLabel* MakeResultLabel(const QString& name, const QString& text, int pointSizeDelta, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // Plain text, so a caption containing < or & is shown as typed.
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setBold(true);
    // The delta is added to the inherited size: +1 for the title, +6 for the share label.
    font.setPointSizeF(font.pointSizeF() + pointSizeDelta);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // One line of the label's own font plus 4 pixels, so an empty caption still keeps its row.
    label->setMinimumHeight(label->fontMetrics().height() + 4);
    return label;
}

}  // namespace

ResultsPanel::ResultsPanel(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    title_ = MakeResultLabel(QStringLiteral("Label2"), QStringLiteral("PROGRAM EXECUTION RESULTS"), 1, this);
    layout->addWidget(title_);

    // The report pane lies in the place of the explanation pane.
    explanation_ = MakePane(QStringLiteral("Text2"), QStringLiteral("Explanation"), this);
    report_ = MakePane(QStringLiteral("Text3"), QStringLiteral("Report"), this);
    report_->hide();
    auto* paneHolder = new QWidget(this);
    paneHolder->setObjectName(QStringLiteral("Panes"));
    auto* panes = new QGridLayout(paneHolder);
    panes->setContentsMargins(0, 0, 0, 0);
    panes->addWidget(explanation_, 0, 0);
    // Same row and column as the explanation pane: the visible one of the two fills the cell.
    panes->addWidget(report_, 0, 0);
    settlement_ = new SettlementViews(this);
    settlement_->hide();
    split_ = new QSplitter(Qt::Horizontal, this);
    split_->setObjectName(QStringLiteral("ResultsSplit"));
    split_->addWidget(paneHolder);
    split_->addWidget(settlement_);
    // Neither side can be dragged down to nothing.
    split_->setChildrenCollapsible(false);
    // Extra room from a resize goes 2 to 3 between the panes and the settlement views.
    split_->setStretchFactor(0, 2);
    split_->setStretchFactor(1, 3);
    // Stretch 1 gives the splitter all spare height; the labels and button rows keep their natural
    // size.
    layout->addWidget(split_, 1);

    share_ = MakeResultLabel(QStringLiteral("Label3"), QStringLiteral("SHARE"), 6, this);
    layout->addWidget(share_);

    auto* actions = new QHBoxLayout;
    fullReport_ = new HoverButton(QStringLiteral(":/case/full-report.svg"), QStringLiteral(":/case/full-report-hover.svg"), this);
    fullReport_->setObjectName(QStringLiteral("FullReportxx"));
    fullReport_->setText(QStringLiteral("Full Report"));
    fullReport_->setAccessibleName(QStringLiteral("Full report"));
    fullReport_->setToolTip(QStringLiteral("Full report of the case in three steps"));
    fullReport_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    fullReport_->setIconSize(QSize(44, 44));
    QFont font = fullReport_->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() + 2);
    fullReport_->setFont(font);
    actions->addStretch(1);
    actions->addWidget(fullReport_);
    actions->addStretch(1);
    layout->addLayout(actions);

    // The foot: the caption languages, the decorative pictures, the count.
    auto* foot = new QHBoxLayout;
    languages_ = new LanguageSelector(this);
    foot->addWidget(languages_, 0, Qt::AlignBottom);
    foot->addStretch(1);
    static const char* const decorationPurposes[] = {"Decoration: crescent and star", "Decoration: pen",
                                                     "Decoration: eight-pointed star"};
    // Three pictures, matching both decorations_ and the purposes array.
    for (int i = 0; i < 3; ++i) {
        decorations_[i] = new HoverPicture(QStringLiteral(":/case/decoration-%1.svg").arg(i),
                                           QStringLiteral(":/case/decoration-%1-hover.svg").arg(i), QSize(32, 32), this);
        decorations_[i]->setObjectName(QStringLiteral("Decoration_%1").arg(i));
        decorations_[i]->setAccessibleName(QString::fromLatin1(decorationPurposes[i]));
        foot->addWidget(decorations_[i]);
    }
    foot->addSpacing(6);
    executionCount_ = new ActiveLabel(QStringLiteral("0"), ActiveLabel::Trigger::DoubleClick, this);
    executionCount_->setObjectName(QStringLiteral("Label13"));
    executionCount_->setToolTip(QStringLiteral("No. of Executions"));
    QFont small = executionCount_->font();
    small.setPointSizeF(small.pointSizeF() - 1);
    executionCount_->setFont(small);
    foot->addWidget(executionCount_, 0, Qt::AlignBottom);
    layout->addLayout(foot);
}

void ResultsPanel::showSettlement(bool shown)
{
    // isVisibleTo is used rather than isVisible, so the check also holds while the panel itself is
    // not on screen; an unchanged state returns early and keeps the user's splitter sizes.
    if (settlement_->isVisibleTo(this) == shown) return;
    settlement_->setVisible(shown);
    // Placement is forced on showing, so the sizes are set even when the orientation does not
    // change.
    if (shown) placeSettlement(true);
}

void ResultsPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Without forcing, a resize only re-places the views when the width crosses the threshold,
    // keeping sizes the user dragged.
    placeSettlement(false);
}

void ResultsPanel::placeSettlement(bool resize)
{
    // Exactly 1000 pixels is already wide enough: 1000 gives beside, 999 gives below.
    const Qt::Orientation orientation = width() >= SideBySideWidth ? Qt::Horizontal : Qt::Vertical;
    if (orientation == split_->orientation() && !resize) return;
    split_->setOrientation(orientation);
    // Beside: the report keeps two fifths of the width; below: a third of
    // the height, so the table, the chart and the tree have room.
    const int room = orientation == Qt::Horizontal ? split_->width() : split_->height();
    // Integer arithmetic: a splitter 1200 wide gives 480 and 720; one 900 tall gives 300 and 600.
    const int panes = orientation == Qt::Horizontal ? room * 2 / 5 : room / 3;
    split_->setSizes({panes, room - panes});
}

void ResultsPanel::ShowPaneText(QPlainTextEdit* pane, const QString& text)
{
    QString shown = text;
    // The compare below happens after the conversion, so an unchanged CR LF text is recognised and
    // setPlainText, which resets the view, is skipped.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (pane->toPlainText() != shown) pane->setPlainText(shown);
}

void ResultsPanel::SetPaneColour(QPlainTextEdit* pane, const QColor& colour)
{
    QPalette palette = pane->palette();
    palette.setColor(QPalette::Text, colour);
    // The base is white whichever colour the text takes, so black or red text stays on white under
    // any desktop theme.
    palette.setColor(QPalette::Base, Qt::white);
    pane->setPalette(palette);
}

}  // namespace qismora::ui
