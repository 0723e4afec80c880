// The session window: every logged session of the program, newest first,
// with a summary of the selected one and the total time spent.
#pragma once

#include <QDialog>
#include <QFont>
#include <QString>
#include <vector>

#include "ui/session_log.h"

class QLabel;
class QTableWidget;

namespace qismora::ui {

class Session : public QDialog {
    Q_OBJECT

public:
    // columnFont: the main window's font; the grid shows it at 8 points and
    // sizes its columns by it.
    Session(const QString& logPath, const QFont& columnFont, QWidget* parent = nullptr);

    // Reads the log again and fills the grid, the summary and the total.
    void Reload();

    QTableWidget* Grid() const { return grid_; }
    QString SummaryText() const;
    QString TotalTimeText() const;

private:
    void ShowRowSummary(int row);

    QString logPath_;
    QFont columnFont_;
    QTableWidget* grid_ = nullptr;
    QLabel* summary_ = nullptr;
    QLabel* total_ = nullptr;
    int sessionRows_ = 0;
};

}  // namespace qismora::ui
