/*
 * Holds the table of library documents and looks them up by menu index, opens them through
 * DocumentShelf, and builds the acrobat library window. DocumentShelf keeps QPointer handles to
 * the viewer windows it creates. A viewer deletes itself when closed, so its handle turns null and
 * is dropped on the next Open. Each library button calls the shelf's Open with its document's file
 * name. The LCM button runs FindLCM on the session's store and reports a RuntimeFailure through
 * the session's message.
 */
#include "ui/document_library.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "case/numbers.h"
#include "distribution/distribution.h"
#include "ui/document_viewer.h"
#include "ui/program_paths.h"

namespace qismora::ui {

namespace {

// Entries run in index order. Indexes 6 and 7 are absent because the header reserves them for the
// case window and for no selection.
constexpr std::array<LibraryDocument, 11> Documents = {{
    {0, "Quranic Laws Described (.pdf)", "QuranicLaws.pdf", "QuranicLaws"},
    {1, "Rules of Inheritance (.pdf)", "RULES OF DISTRIBUTION.pdf", "InhRules"},
    {2, "Historical Background (.pdf)", "Historical Background of Islam..pdf", "HistBack"},
    {3, "Indian Acts Considered (.pdf)", "IndianActs.pdf", "IndianActs"},
    {4, "Origin and Development (.pdf)", "DEVELOPMENT OF MUHAMMADAN LAW.p.pdf", "OriginDevelop"},
    {5, "Exclusion from Inheritance (.pdf)", "Exclusion.pdf", "Exclusion"},
    {8, "Rules of 'Aul' && 'Radd' (.pdf)", "AulRadd.pdf", "AulRadd"},
    {9, "Schools of Thoughts (.pdf)", "SCHOOLS OF MUSLIM LAW.pdf", "Schools"},
    {10, "References (.pdf)", "References.pdf", "Reference"},
    {11, "Relations Made Easy (.pdf)", "RelationsEU.pdf", "Relations"},
    {12, "Aaya't -e- Vazoz's (.pdf)", "Ayaat-e- Zavezuv.pdf", "Aayaat-e-Zavezuv"},
}};

}  // namespace

std::span<const LibraryDocument> LibraryDocuments() { return Documents; }

// Linear search of the static table; the pointer returned stays valid for the whole run. Any index
// not in the table, such as 6, 7 or 13, gives nullptr.
const LibraryDocument* FindLibraryDocument(int index)
{
    for (const LibraryDocument& document : Documents)
        if (document.Index == index) return &document;
    return nullptr;
}

DocumentShelf::DocumentShelf(QString folder, Dialogs& dialogs, QObject* parent)
    : QObject(parent), folder_(std::move(folder)), dialogs_(dialogs)
{
}

DocumentShelf::~DocumentShelf()
{
    // Viewers already closed have deleted themselves and left a null QPointer, so data() is null
    // and the delete does nothing.
    for (const QPointer<DocumentViewer>& viewer : viewers_) delete viewer.data();
}

DocumentViewer* DocumentShelf::ViewerOf(const QString& fileName) const
{
    // The path is built the same way Open passes it to Load, so a match is a plain string
    // comparison with the path the viewer stored.
    const QString path = QDir(folder_).filePath(fileName);
    for (const QPointer<DocumentViewer>& viewer : viewers_)
        if (viewer && viewer->FilePath() == path) return viewer.data();
    return nullptr;
}

bool DocumentShelf::Open(const QString& fileName)
{
    // A document already open is not loaded twice. showNormal also restores a minimized viewer
    // before it is raised.
    if (DocumentViewer* open = ViewerOf(fileName)) {
        open->showNormal();
        open->raise();
        open->activateWindow();
        return true;
    }
    // Handles of viewers closed since the last call are purged here, so the list does not grow
    // with dead entries.
    std::erase_if(viewers_, [](const QPointer<DocumentViewer>& viewer) { return viewer.isNull(); });

    // Read before the new viewer exists, so the viewer is centred on the window the request came
    // from and not on itself.
    const QWidget* openedFrom = QApplication::activeWindow();
    auto* viewer = new DocumentViewer;
    // On a failed load the viewer is never shown and is deleted here; only the warning message
    // remains.
    if (!viewer->Load(QDir(folder_).filePath(fileName))) {
        delete viewer;
        dialogs_.Message(ViewerUnavailableText, MessageIcon::Exclamation);
        return false;
    }
    // Kept as a QPointer so that closing the viewer nulls this entry instead of leaving a dangling
    // pointer.
    viewers_.emplace_back(viewer);
    viewer->PlaceOver(openedFrom);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return true;
}

acrobat::acrobat(DocumentShelf& shelf, CaseSession& session, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint),
      shelf_(shelf),
      session_(session)
{
    LoadMainPictures();
    setObjectName(QStringLiteral("acrobat"));
    setWindowTitle(QStringLiteral("PDF Documents etc. Resources"));
    setFixedSize(700, 448);

    QAction* back = menuBar()->addAction(QStringLiteral("&Back"));
    // Escape triggers Back, which only emits backRequested; what happens next is up to the
    // receiver.
    back->setShortcut(QKeySequence(Qt::Key_Escape));
    back->setObjectName(QStringLiteral("Back"));
    connect(back, &QAction::triggered, this, &acrobat::backRequested);

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("LibraryShelf"));
    central->setStyleSheet(QStringLiteral(
        "#LibraryShelf { background: #f4efe2; }"
        "QPushButton { background: #fffdf6; border: 1px solid #b9a679; border-radius: 6px; padding: 8px;"
        " color: #1b4d2b; font-weight: bold; text-align: left; }"
        "QPushButton:hover { background: #e9f3e6; border-color: #1b4d2b; }"
        "QPushButton:focus { border: 2px solid #1b4d2b; }"));
    auto* heading = new QLabel(QStringLiteral("Reference documents on the law of inheritance"), central);
    heading->setAccessibleName(heading->text());
    heading->setAlignment(Qt::AlignCenter);
    heading->setStyleSheet(QStringLiteral("color: #7a5a12; font-size: 15pt; font-weight: bold; padding: 6px;"));

    auto* grid = new QGridLayout;
    grid->setSpacing(10);
    const QIcon documentIcon(QStringLiteral(":/main/document.svg"));
    int position = 0;
    // Buttons fill the grid three to a row. For example, position 7 lands in row 2, column 1.
    for (const LibraryDocument& document : LibraryDocuments()) {
        const QString caption = QString::fromLatin1(document.ButtonCaption);
        auto* button = new QPushButton(documentIcon, caption, central);
        // The object name is the caption, which is how Button(caption) finds this button through
        // findChild.
        button->setObjectName(caption);
        button->setAccessibleName(caption);
        // Menu captions escape an ampersand as "&&" for the menu's mnemonic handling; the tooltip
        // shows a single "&".
        button->setToolTip(QString::fromLatin1(document.MenuCaption).replace(QStringLiteral("&&"), QStringLiteral("&")));
        button->setIconSize(QSize(28, 28));
        button->setMinimumHeight(52);
        const QString fileName = QString::fromLatin1(document.FileName);
        // fileName is captured by value because the loop's document reference does not outlive the
        // loop.
        connect(button, &QPushButton::clicked, this, [this, fileName] { shelf_.Open(fileName); });
        grid->addWidget(button, position / 3, position % 3);
        ++position;
    }
    auto* lcm = new QPushButton(QIcon(QStringLiteral(":/main/lcm.svg")), QStringLiteral("LCM"), central);
    lcm->setObjectName(QStringLiteral("LCM"));
    lcm->setAccessibleName(QStringLiteral("LCM"));
    lcm->setIconSize(QSize(28, 28));
    lcm->setMinimumHeight(52);
    connect(lcm, &QPushButton::clicked, this, &acrobat::RunFindLCM);
    // The LCM button takes the next cell after the last document. With 11 documents, position 11
    // gives row 3, column 2.
    grid->addWidget(lcm, position / 3, position % 3);

    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(18, 10, 18, 18);
    layout->addWidget(heading);
    layout->addLayout(grid);
    layout->addStretch(1);
    setCentralWidget(central);
}

QPushButton* acrobat::Button(const QString& caption) const
{
    return findChild<QPushButton*>(caption);
}

void acrobat::RunFindLCM()
{
    // The common multiple of whatever the working store holds; nothing is
    // shown unless the arithmetic fails.
    try {
        FindLCM(session_.Lcm);
    } catch (const RuntimeFailure& failure) {
        // The failure's number is followed directly by its description, shown with no icon.
        session_.Message(std::to_string(failure.Number()) + failure.Description(), MessageIcon::None);
    }
}

void acrobat::closeEvent(QCloseEvent* event)
{
    // A close from the title bar is always accepted and reported as closedByCloseBox, separately
    // from backRequested from the menu.
    event->accept();
    emit closedByCloseBox();
}

}  // namespace qismora::ui
