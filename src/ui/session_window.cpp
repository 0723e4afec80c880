/*
 * Shows the session log as a read-only dialog. Reload reads the log through ReadSessionLog and
 * fills a four-column grid: two fixed heading rows, then up to SessionWindowCapacity sessions
 * newest first, then one blank fixed row. Picking a session row puts its four cells into the
 * summary label through ShowRowSummary. The total label sums the lengths of every readable
 * session, including those past the capacity. Reload and ShowRowSummary share sessionRows_, which
 * marks where the session rows end.
 */
#include "ui/session_window.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace qismora::ui {

namespace {

// Rows 0 and 1 hold the headings and units, so the sessions start at row 2.
constexpr int FirstSessionRow = 2;
constexpr int CellPadding = 14;  // the grid's cell margins on top of the text width
// Separates the four fields in the summary text.
const QString FiveBlanks = QStringLiteral("     ");

// Heading and closing cells are enabled but not selectable, so a row selection never lands on
// them.
QTableWidgetItem* FixedCell(const QString& text, bool heading)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    item->setTextAlignment(Qt::AlignCenter);
    if (heading) {
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
    }
    // The heading rows in the button colours of the palette, light or dark.
    const QPalette palette = QApplication::palette();
    item->setBackground(palette.color(QPalette::Button));
    item->setForeground(palette.color(QPalette::ButtonText));
    return item;
}

// Session cells are selectable but carry no edit flag, so the grid stays read-only.
QTableWidgetItem* SessionCell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}  // namespace

Session::Session(const QString& logPath, const QFont& columnFont, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      logPath_(logPath),
      columnFont_(columnFont)
{
    setObjectName(QStringLiteral("Session"));
    setWindowTitle(QStringLiteral("Qismora Popularity Count - Kordavelle"));
    setFixedSize(429, 457);

    auto* heading = new QLabel(QStringLiteral("Logged Sessions of Qismora"), this);
    heading->setAlignment(Qt::AlignCenter);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.3);
    heading->setFont(headingFont);
    // Dark green on a light palette; a dark palette keeps its own text colour.
    if (QApplication::palette().color(QPalette::Window).lightness() >= 128)
        heading->setStyleSheet(QStringLiteral("color: #1b4d2b;"));

    grid_ = new QTableWidget(this);
    grid_->setAccessibleName(QStringLiteral("Logged sessions"));
    // The main window's type, small enough for the four columns to fit.
    QFont gridFont = columnFont_;
    gridFont.setPointSizeF(8);
    grid_->setFont(gridFont);
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Only the new row is used; ShowRowSummary ignores any row outside the session rows.
    connect(grid_, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int, int) { ShowRowSummary(row); });

    auto* selectedCaption = new QLabel(QStringLiteral("Selected..."), this);
    summary_ = new QLabel(this);
    summary_->setAccessibleDescription(QStringLiteral("The selected session"));
    summary_->setFrameShape(QFrame::StyledPanel);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    total_ = new QLabel(QStringLiteral("TOTAL TIME"), this);
    total_->setAccessibleDescription(QStringLiteral("Total time of all sessions"));
    total_->setAlignment(Qt::AlignCenter);
    QFont totalFont = total_->font();
    totalFont.setBold(true);
    total_->setFont(totalFont);

    heading->setAccessibleName(heading->text());
    selectedCaption->setAccessibleName(selectedCaption->text());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(grid_, 1);
    layout->addWidget(selectedCaption);
    layout->addWidget(summary_);
    layout->addWidget(total_);

    // Runs last because Reload writes to grid_, summary_ and total_, which must exist by then.
    Reload();
}

void Session::Reload()
{
    const std::vector<LoggedSession> sessions = ReadSessionLog(logPath_);
    std::int64_t total = 0;
    // The total counts every session read, not only those the grid shows.
    for (const LoggedSession& s : sessions) total += s.Length;

    // The newest sessions, at most as many as the window holds.
    const int shown = static_cast<int>(std::min<std::size_t>(sessions.size(), SessionWindowCapacity));
    // ShowRowSummary uses this to tell session rows from the heading and closing rows.
    sessionRows_ = shown;

    // While the rows are cleared and refilled, a row can lack some of its items, and
    // ShowRowSummary reads all four items of a row, so the signal stays off until the grid is
    // whole.
    grid_->blockSignals(true);
    grid_->clear();
    // Two heading rows, the session rows and one closing row: with 3 sessions the grid has 6 rows,
    // sessions in rows 2 to 4 and the blank row at 5.
    grid_->setRowCount(shown + 3);
    grid_->setColumnCount(4);
    const QStringList headings = {QStringLiteral("Session"), QStringLiteral("Start of Session"),
                                  QStringLiteral("End of Session"), QStringLiteral("Session Length")};
    const QStringList units = {QStringLiteral("Number"), QStringLiteral("Date & Time"), QStringLiteral("Date & Time"),
                               QStringLiteral("Seconds")};
    // Each column is as wide as its sample string in the grid's font, plus the cell margins.
    const QStringList widths = {QStringLiteral("ZZZZZZ"), QStringLiteral("ZZZZZZZZZZZZZZZZZZ"),
                                QStringLiteral("ZZZZZZZZZZZZZZZZZZ"), QStringLiteral("ZZZZZZZZZZZZZ")};
    const QFontMetrics metrics(grid_->font());
    for (int column = 0; column < 4; ++column) {
        grid_->setItem(0, column, FixedCell(headings[column], true));
        grid_->setItem(1, column, FixedCell(units[column], false));
        grid_->setColumnWidth(column, metrics.horizontalAdvance(widths[column]) + CellPadding);
    }
    for (int row = FirstSessionRow; row < FirstSessionRow + shown; ++row) {
        // Counts back from the end of the log: with 10 sessions, row 2 shows sessions[9], the
        // newest, and row 11 shows sessions[0].
        const LoggedSession& s = sessions[sessions.size() - static_cast<std::size_t>(row - FirstSessionRow) - 1];
        // The first column shows the line's position in the log.
        grid_->setItem(row, 0, SessionCell(QString::number(s.Line)));
        grid_->setItem(row, 1, SessionCell(s.Start));
        grid_->setItem(row, 2, SessionCell(s.End));
        grid_->setItem(row, 3, SessionCell(QString::number(s.Length)));
    }
    for (int column = 0; column < 4; ++column) grid_->setItem(shown + 2, column, FixedCell(QString(), false));
    grid_->blockSignals(false);

    if (sessions.empty()) {
        summary_->clear();
    } else {
        const LoggedSession& newest = sessions.back();
        // setCurrentCell may fire ShowRowSummary through the signal; the summary set just after it
        // is the text that remains.
        grid_->setCurrentCell(FirstSessionRow, 0);
        grid_->selectRow(FirstSessionRow);
        summary_->setText(QString::number(newest.Number) + FiveBlanks + newest.Start + FiveBlanks + newest.End +
                          FiveBlanks + QString::number(newest.Length));
    }
    total_->setText(TotalTime(total));
}

void Session::ShowRowSummary(int row)
{
    // Rejects the heading rows, the closing row and -1, which comes when no cell is current.
    if (row < FirstSessionRow || row >= FirstSessionRow + sessionRows_) return;
    QStringList cells;
    for (int column = 0; column < 4; ++column) cells << grid_->item(row, column)->text();
    summary_->setText(cells.join(FiveBlanks));
}

QString Session::SummaryText() const { return summary_->text(); }

QString Session::TotalTimeText() const { return total_->text(); }

}  // namespace qismora::ui
