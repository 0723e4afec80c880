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
