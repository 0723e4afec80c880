// The reference documents on the law of inheritance: their indexes, menu
// entries, files and library buttons; the viewer windows they open in; and
// the library window `acrobat` with one button per document.
#pragma once

#include <QMainWindow>
#include <QObject>
#include <QPointer>
#include <QString>
#include <span>
#include <vector>

#include "case/session.h"

class QPushButton;

namespace qismora::ui {

class DocumentViewer;

struct LibraryDocument {
    int Index;                  // the document index of the main window's menus
    const char* MenuCaption;    // its entry in the main window's menus
    const char* FileName;       // the rendered PDF
    const char* ButtonCaption;  // its button in the library window
};

// Index 6 stands for the case window and 7 for no selection; every other
// index from 0 to 12 is a document.
inline constexpr int CaseWindowIndex = 6;
inline constexpr int NeutralIndex = 7;
inline constexpr int VersesIndex = 12;

inline constexpr const char* HelpDocumentName = "DizereHelp.pdf";
inline constexpr const char* UserManualName = "Uzers Manual Qismora Urdu.pdf";
inline constexpr const char* ViewerUnavailableText =
    "Unable to start. Adobe pdf reader is not installed. Install & re-try.";

// The documents in index order.
std::span<const LibraryDocument> LibraryDocuments();
// The document of an index, or nullptr for 6, 7 and indexes out of range.
const LibraryDocument* FindLibraryDocument(int index);

// Opens documents from one folder in viewer windows, one window per
// document; a document already open is brought to the front.
class DocumentShelf : public QObject {
    Q_OBJECT

public:
    DocumentShelf(QString folder, Dialogs& dialogs, QObject* parent = nullptr);
    ~DocumentShelf() override;

    // Shows the document; when it cannot be loaded, says so with the
    // warning icon and returns false.
    bool Open(const QString& fileName);

    QString Folder() const { return folder_; }
    // The open viewer of a document, or nullptr.
    DocumentViewer* ViewerOf(const QString& fileName) const;

private:
    QString folder_;
    Dialogs& dialogs_;
    std::vector<QPointer<DocumentViewer>> viewers_;
};

// The library window: a button per document, the "LCM" button of the
// fraction arithmetic and a "Back" menu.
class acrobat : public QMainWindow {
    Q_OBJECT

public:
    acrobat(DocumentShelf& shelf, CaseSession& session, QWidget* parent = nullptr);

    // The button with this caption, or nullptr.
    QPushButton* Button(const QString& caption) const;

signals:
    void backRequested();
    void closedByCloseBox();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void RunFindLCM();

    DocumentShelf& shelf_;
    CaseSession& session_;
};

}  // namespace qismora::ui
