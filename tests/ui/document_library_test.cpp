// The document library: every menu entry and every library button opens its
// own document in the viewer, again and again; a document that cannot be
// loaded is reported; the library window comes and goes as the main window
// asks, and its close box ends the program.
#include <QAccessible>
#include <QFile>
#include <QMenuBar>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "support/fake_dialogs.h"
#include "ui/case_window.h"
#include "ui/document_library.h"
#include "ui/document_viewer.h"
#include "ui/main_window.h"
#include "ui/session_log.h"
#include "ui/leak_suppressions.h"

using namespace qismora;
using namespace qismora::ui;
using qismora::testing::FakeDialogs;

namespace {

// The documents as they are named in the program's folder.
const QStringList DocumentFiles = {
    "QuranicLaws.pdf", "RULES OF DISTRIBUTION.pdf", "Historical Background of Islam..pdf", "IndianActs.pdf",
    "DEVELOPMENT OF MUHAMMADAN LAW.p.pdf", "Exclusion.pdf", "AulRadd.pdf", "SCHOOLS OF MUSLIM LAW.pdf",
    "References.pdf", "RelationsEU.pdf", "Ayaat-e- Zavezuv.pdf", "DizereHelp.pdf",
};

// A one-page PDF that names itself.
void WritePdf(const QString& path)
{
    // The painter is declared after the writer, so it is destroyed first and ends the page before
    // the writer finishes the file; the result is the one-page PDF that the menu test checks
    // through PageCount.
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A5));
    QPainter painter(&writer);
    painter.drawText(QRect(0, 0, 2000, 400), QFileInfo(path).fileName());
}

}  // namespace

// Builds a fresh InhMain for every test function over one temporary folder, whose docs subfolder
// holds a generated PDF for each name in DocumentFiles plus the user manual; messages go to
// FakeDialogs instead of real boxes, and the end of the program is only counted in ends_.
class DocumentLibraryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Test mode keeps QStandardPaths locations away from the user's own, and user-scope
        // settings are redirected into the temporary folder for the whole run.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(dir_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
        QDir(dir_.path()).mkpath(QStringLiteral("docs"));
        // The PDFs are written once for all tests; DocumentThatCannotBeLoadedIsReported breaks
        // Exclusion.pdf and writes it again at its end, so later tests still find a loadable file.
        for (const QString& name : DocumentFiles) WritePdf(dir_.filePath(QStringLiteral("docs/") + name));
        WritePdf(dir_.filePath(QStringLiteral("docs/Uzers Manual Qismora Urdu.pdf")));
        paths_.DataFolder = dir_.path();
        paths_.DocumentsFolder = dir_.filePath(QStringLiteral("docs"));
    }
    void init()
    {
        // Removing the session log first lets LibraryCloseBoxEndsTheProgram expect exactly one
        // logged line, the one written by its own close.
        QFile::remove(paths_.SessionLogPath());
        ends_ = 0;
        window_ = std::make_unique<InhMain>(session_, paths_);
        window_->SetEndProgram([this] { ++ends_; });
        // StartUp runs before each test so the menus, library and shelf exist; SetEndProgram swaps
        // the real end of the program for a counter.
        window_->StartUp();
    }
    void cleanup()
    {
        // Destroying the window before the next init builds a new one takes its viewers and
        // library with it; the recorded messages are cleared so each test's count starts at zero.
        window_.reset();
        dialogs_.Messages.clear();
    }

    void EachMenuEntryOpensItsDocument_data();
    void EachMenuEntryOpensItsDocument();
    void ChoosingADocumentAgainOpensItAgain();
    void EachLibraryButtonOpensItsDocument_data();
    void EachLibraryButtonOpensItsDocument();
    void VersesButtonAndMenuEntryShowTheSameDocument();
    void DocumentThatCannotBeLoadedIsReported_data();
    void DocumentThatCannotBeLoadedIsReported();
    void LibraryWindowComesAndGoes();
    void LibraryCloseBoxEndsTheProgram();
    void LcmButtonRunsTheCommonMultiple();
    void UserManualOpensInTheProgramsViewer();

private:
    // Null when the shelf has no viewer for that file name, which the tests use to show that a
    // document was not opened.
    DocumentViewer* Viewer(const QString& file) const { return window_->Shelf().ViewerOf(file); }
    // Linear search on the action's raw text, so a caption with an ampersand must be written
    // doubled as it is in the menu; nullptr when no action matches.
    QAction* MenuEntry(const QString& caption) const
    {
        for (QAction* action : window_->findChildren<QAction*>())
            if (action->text() == caption) return action;
        return nullptr;
    }

    QTemporaryDir dir_;
    ProgramPaths paths_;
    FakeDialogs dialogs_;
    // Declared after dialogs_ because it is built from it and members initialise in declaration
    // order; window_ follows, so it is destroyed before the session it was given.
    CaseSession session_{dialogs_};
    std::unique_ptr<InhMain> window_;
    int ends_ = 0;
};

void DocumentLibraryTest::EachMenuEntryOpensItsDocument_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("file");
    QTest::newRow("0") << "Quranic Laws Described (.pdf)" << "QuranicLaws.pdf";
    QTest::newRow("1") << "Rules of Inheritance (.pdf)" << "RULES OF DISTRIBUTION.pdf";
    QTest::newRow("2") << "Historical Background (.pdf)" << "Historical Background of Islam..pdf";
    QTest::newRow("3") << "Indian Acts Considered (.pdf)" << "IndianActs.pdf";
    QTest::newRow("4") << "Origin and Development (.pdf)" << "DEVELOPMENT OF MUHAMMADAN LAW.p.pdf";
    QTest::newRow("5") << "Exclusion from Inheritance (.pdf)" << "Exclusion.pdf";
    // The doubled ampersand is the menu text's escape for one literal ampersand, and MenuEntry
    // compares raw text, so the row keeps it doubled.
    QTest::newRow("8") << "Rules of 'Aul' && 'Radd' (.pdf)" << "AulRadd.pdf";
    QTest::newRow("9") << "Schools of Thoughts (.pdf)" << "SCHOOLS OF MUSLIM LAW.pdf";
    QTest::newRow("10") << "References (.pdf)" << "References.pdf";
    QTest::newRow("11") << "Relations Made Easy (.pdf)" << "RelationsEU.pdf";
    QTest::newRow("12") << "Aaya't -e- Vazoz's (.pdf)" << "Ayaat-e- Zavezuv.pdf";
}

// Runs once per data row, each row with a fresh window from init, so the closing loop can require
// that no other document has a viewer.
void DocumentLibraryTest::EachMenuEntryOpensItsDocument()
{
    QFETCH(QString, caption);
    QFETCH(QString, file);
    QAction* entry = MenuEntry(caption);
    QVERIFY(entry);
    entry->trigger();

    DocumentViewer* viewer = Viewer(file);
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->PageCount(), 1);
    QCOMPARE(viewer->FilePath(), dir_.filePath(QStringLiteral("docs/") + file));
    // After any document opens, the selected document index is expected to read 7, as it also must
    // after the failed load below.
    QCOMPARE(window_->SelectedDocument(), 7);
    QVERIFY(dialogs_.Messages.empty());
    // Only this document opened.
    for (const QString& other : DocumentFiles)
        if (other != file) QVERIFY2(!Viewer(other), qPrintable(other));
}

// Walks a viewer through its three states: open, hidden and closed.
void DocumentLibraryTest::ChoosingADocumentAgainOpensItAgain()
{
    QAction* references = MenuEntry(QStringLiteral("References (.pdf)"));
    references->trigger();
    QPointer<DocumentViewer> first = Viewer(QStringLiteral("References.pdf"));
    QVERIFY(first && first->isVisible());

    first->hide();  // put away, not closed: the same window comes back
    references->trigger();
    QCOMPARE(Viewer(QStringLiteral("References.pdf")), first.data());
    QVERIFY(first->isVisible());

    first->close();
    // QTRY_VERIFY processes events while it waits, because the closed viewer may be deleted later
    // rather than at once; the third trigger must then build a new visible viewer.
    QTRY_VERIFY(first.isNull());
    references->trigger();
    QVERIFY(Viewer(QStringLiteral("References.pdf")));
    QVERIFY(Viewer(QStringLiteral("References.pdf"))->isVisible());
    QVERIFY(dialogs_.Messages.empty());
}

void DocumentLibraryTest::EachLibraryButtonOpensItsDocument_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("file");
    QTest::newRow("QuranicLaws") << "QuranicLaws" << "QuranicLaws.pdf";
    QTest::newRow("InhRules") << "InhRules" << "RULES OF DISTRIBUTION.pdf";
    QTest::newRow("HistBack") << "HistBack" << "Historical Background of Islam..pdf";
    QTest::newRow("IndianActs") << "IndianActs" << "IndianActs.pdf";
    QTest::newRow("OriginDevelop") << "OriginDevelop" << "DEVELOPMENT OF MUHAMMADAN LAW.p.pdf";
    QTest::newRow("Exclusion") << "Exclusion" << "Exclusion.pdf";
    QTest::newRow("AulRadd") << "AulRadd" << "AulRadd.pdf";
    QTest::newRow("Schools") << "Schools" << "SCHOOLS OF MUSLIM LAW.pdf";
    QTest::newRow("Reference") << "Reference" << "References.pdf";
    QTest::newRow("Relations") << "Relations" << "RelationsEU.pdf";
    QTest::newRow("Aayaat-e-Zavezuv") << "Aayaat-e-Zavezuv" << "Ayaat-e- Zavezuv.pdf";
}

void DocumentLibraryTest::EachLibraryButtonOpensItsDocument()
{
    QFETCH(QString, caption);
    QFETCH(QString, file);
    window_->ShowLibrary();
    QPushButton* button = window_->Library()->Button(caption);
    QVERIFY(button);
    QCOMPARE(button->text(), caption);
    // The accessible name must equal the caption, so assistive technology announces the button as
    // it is shown.
    QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), caption);

    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(Viewer(file));
    QVERIFY(Viewer(file)->isVisible());
    QVERIFY(dialogs_.Messages.empty());
}

void DocumentLibraryTest::VersesButtonAndMenuEntryShowTheSameDocument()
{
    window_->ShowLibrary();
    QTest::mouseClick(window_->Library()->Button(QStringLiteral("Aayaat-e-Zavezuv")), Qt::LeftButton);
    QPointer<DocumentViewer> fromButton = Viewer(QStringLiteral("Ayaat-e- Zavezuv.pdf"));
    QVERIFY(fromButton);
    window_->OpenDocument(VersesIndex);
    // The library button and OpenDocument with VersesIndex must reach the same viewer object
    // rather than open a second one.
    QCOMPARE(Viewer(QStringLiteral("Ayaat-e- Zavezuv.pdf")), fromButton.data());
}

void DocumentLibraryTest::DocumentThatCannotBeLoadedIsReported_data()
{
    QTest::addColumn<QByteArray>("content");  // empty: the file is missing
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not a PDF") << QByteArray("%PDF-1.4 this is not really a document");
}

void DocumentLibraryTest::DocumentThatCannotBeLoadedIsReported()
{
    QFETCH(QByteArray, content);
    const QString path = dir_.filePath(QStringLiteral("docs/Exclusion.pdf"));
    QFile::remove(path);
    // An empty row leaves the file removed; otherwise the bytes are written in its place: a PDF
    // header followed by text that is no document.
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    MenuEntry(QStringLiteral("Exclusion from Inheritance (.pdf)"))->trigger();
    // In both cases no viewer is left on the shelf and exactly one exclamation message is shown.
    QVERIFY(!Viewer(QStringLiteral("Exclusion.pdf")));
    QCOMPARE(dialogs_.Messages.size(), std::size_t(1));
    QCOMPARE(dialogs_.Messages[0].Text,
             std::string("Unable to start. Adobe pdf reader is not installed. Install & re-try."));
    QCOMPARE(dialogs_.Messages[0].Icon, MessageIcon::Exclamation);
    QCOMPARE(window_->SelectedDocument(), 7);

    WritePdf(path);  // the other tests need it again
}

void DocumentLibraryTest::LibraryWindowComesAndGoes()
{
    QWidget* line = window_->findChild<QWidget*>(QStringLiteral("HeadingLine"));
    QVERIFY(line);
    // A double click on the heading line is the way into the library: it shows the library and
    // hides the main window.
    QTest::mouseDClick(line, Qt::LeftButton);
    acrobat* library = window_->Library();
    QVERIFY(library);
    QVERIFY(library->isVisible());
    QVERIFY(!window_->isVisible());
    QCOMPARE(library->windowTitle(), QStringLiteral("PDF Documents etc. Resources"));
    // Neither the minimise nor the maximise hint may be set on the library window.
    QVERIFY(!(library->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(library->Button(QStringLiteral("LCM")));

    QAction* back = library->findChild<QAction*>(QStringLiteral("Back"));
    QCOMPARE(back->text(), QStringLiteral("&Back"));
    QCOMPARE(back->shortcut(), QKeySequence(Qt::Key_Escape));
    QVERIFY(library->menuBar()->actions().contains(back));
    // Back sits on the library's menu bar and is bound to Escape; it swaps the windows back
    // without ending the program, unlike the close box in the next test.
    back->trigger();
    QVERIFY(!library->isVisible());
    QVERIFY(window_->isVisible());
    QCOMPARE(ends_, 0);
}

void DocumentLibraryTest::LibraryCloseBoxEndsTheProgram()
{
    window_->ShowLibrary();
    window_->Library()->close();
    QCOMPARE(ends_, 1);
    // Closing the library runs the exit routine, so one end is counted and one session line is
    // written.
    QCOMPARE(ReadSessionLog(paths_.SessionLogPath()).size(), std::size_t(1));
}

void DocumentLibraryTest::LcmButtonRunsTheCommonMultiple()
{
    window_->ShowLibrary();
    QPushButton* lcm = window_->Library()->Button(QStringLiteral("LCM"));

    // Worked case: lcm(4, 6) = 12, lcm(12, 3) = 12 and lcm(12, 6) = 12, so the expected common
    // denominator is 12.
    session_.Lcm.DenominatorWork = {4, 6, 3, 6};
    session_.Lcm.WorkCount = 4;
    QTest::mouseClick(lcm, Qt::LeftButton);
    QCOMPARE(session_.Lcm.CommonDenominator, 12);
    QVERIFY(dialogs_.Messages.empty());

    // A product beyond 32 bits is reported, and the program goes on.
    session_.Lcm.DenominatorWork = {32749, 32719, 32717};
    // The three values multiply to about 3.5e13, far above the 2^31 - 1 (about 2.1e9) that a
    // signed 32-bit value holds; the test expects one message and no end of the program.
    session_.Lcm.WorkCount = 3;
    QTest::mouseClick(lcm, Qt::LeftButton);
    QCOMPARE(dialogs_.Messages.size(), std::size_t(1));
    QCOMPARE(dialogs_.Messages[0].Text, std::string("6Overflow"));
    QCOMPARE(ends_, 0);
}

QTEST_MAIN(DocumentLibraryTest)
// The Urdu manual is one of the program's documents: it opens in the
// program's own viewer, never through the desktop. The viewer fits the
// available screen (the offscreen screen is smaller than its usual
// 820 x 900) and is centred on the window it was opened from.
void DocumentLibraryTest::UserManualOpensInTheProgramsViewer()
{
    // The manual is requested from the case window, so that window is opened and placed first: at
    // 40,30 with size 500 x 400, its frame centre is what the viewer is compared with.
    window_->OpenDocument(CaseWindowIndex);
    CaseStudy* caseWindow = window_->CaseWindow();
    caseWindow->showNormal();
    caseWindow->setGeometry(QRect(40, 30, 500, 400));
    caseWindow->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(caseWindow));
    // Emitting the signal directly does what the user's command in the case window would do.
    emit caseWindow->manualRequested();

    DocumentViewer* viewer = Viewer(QStringLiteral("Uzers Manual Qismora Urdu.pdf"));
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    // No path is handed to the desktop and no message is shown.
    QVERIFY(dialogs_.OpenedPaths.empty());
    QVERIFY(dialogs_.Messages.empty());
    const QRect available = viewer->screen()->availableGeometry();
    QVERIFY2(available.contains(viewer->frameGeometry()),
             qPrintable(QStringLiteral("%1x%2 at %3,%4")
                            .arg(viewer->frameGeometry().width())
                            .arg(viewer->frameGeometry().height())
                            .arg(viewer->frameGeometry().x())
                            .arg(viewer->frameGeometry().y())));
    // The viewer must stay within its usual 820 x 900 even when the screen has more room.
    QVERIFY(viewer->width() <= 820 && viewer->height() <= 900);
    // Centred on the case window, as far as the screen allows.
    const QPoint offset = viewer->frameGeometry().center() - caseWindow->frameGeometry().center();
    // Centring is checked only when the viewer's frame width plus 80 fits the available width; for
    // example a 700-wide frame on an 800-wide area gives 780 <= 800, so the centres must agree
    // within 1 pixel, which allows for integer rounding in QRect::center.
    const bool roomLeftRight = viewer->frameGeometry().width() + 2 * 40 <= available.width();
    if (roomLeftRight) QVERIFY(qAbs(offset.x()) <= 1);
    viewer->close();
}

#include "document_library_test.moc"
