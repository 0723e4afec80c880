// A window that shows one PDF document: pages one under the other, with
// page steps and zoom.
#pragma once

#include <QMainWindow>
#include <QString>

class QLabel;
class QPdfDocument;
class QPdfView;

namespace qismora::ui {

class DocumentViewer : public QMainWindow {
    Q_OBJECT

public:
    explicit DocumentViewer(QWidget* parent = nullptr);

    // Loads the document; false when it cannot be loaded (missing, not a
    // PDF, damaged), and the window then shows nothing.
    bool Load(const QString& path);

    QString FilePath() const { return path_; }

    // Sizes the window to fit the available screen (at most its usual
    // 820 x 900, title bar and frame included) and centres it on the window
    // it was opened from, or on the screen without one; it never reaches
    // past the available screen.
    void PlaceOver(const QWidget* anchor);
    QPdfDocument* Document() const { return document_; }

private:
    void StepPage(int step);
    void ShowPagePosition(int page);

    QPdfDocument* document_ = nullptr;
    QPdfView* view_ = nullptr;
    QLabel* pagePosition_ = nullptr;
    QString path_;
};

}  // namespace qismora::ui
