// A window that shows one PDF document: pages one under the other, with
// page steps and zoom.
//
// The viewer lives in its own module (qismora-documents.so, built from
// ui/pdf/) with Qt Pdf, loaded the first time a document opens: the program
// starts without the PDF library and what it brings with it. This class is
// the module's interface and is all inline, so that neither side needs the
// other's symbols.
#pragma once

#include <QMainWindow>
#include <QString>

namespace qismora::ui {

class DocumentViewer : public QMainWindow {
public:
    // A new viewer window from the documents module, loaded on the first
    // call; nullptr when the module cannot be loaded (the reason goes to the
    // debug output).
    static DocumentViewer* Create();

    ~DocumentViewer() override = default;

    // Loads the document; false when it cannot be loaded (missing, not a
    // PDF, damaged), and the window then shows nothing.
    virtual bool Load(const QString& path) = 0;
    // The number of pages of the loaded document, 0 when none is loaded.
    virtual int PageCount() const = 0;

    QString FilePath() const { return path_; }

    // Sizes the window to fit the available screen (at most its usual
    // 820 x 900, title bar and frame included) and centres it on the window
    // it was opened from, or on the screen without one; it never reaches
    // past the available screen.
    void PlaceOver(const QWidget* anchor);

protected:
    explicit DocumentViewer(QWidget* parent = nullptr) : QMainWindow(parent) {}

    QString path_;
};

}  // namespace qismora::ui

// The module's one entry point.
using QismoraCreateDocumentViewerFunction = qismora::ui::DocumentViewer*();
