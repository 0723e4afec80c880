// The main window: start-up with its dates and session number, the exit
// routine from every place that runs it, the menus, the picture area, the
// disclaimer panel, the road to the case window and back, and the names
// the window offers to assistive technology.
#include <sys/stat.h>

#include <QAccessible>
#include <QElapsedTimer>
#include <QFile>
#include <QCalendar>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "support/fake_dialogs.h"
#include "ui/about_window.h"
#include "ui/case_window.h"
#include "ui/document_library.h"
#include "ui/hijri_date.h"
#include "ui/main_window.h"
#include "ui/session_log.h"
#include "ui/session_window.h"
#include "ui/leak_suppressions.h"

using namespace qismora;
using namespace qismora::ui;
using qismora::testing::FakeDialogs;

namespace {

// The fixed start-up time for most tests, Monday 9 January 2017 at 10:00:00; the expected date
// panel and the log stamps derive from it.
const QDateTime Morning(QDate(2017, 1, 9), QTime(10, 0, 0));

// Empty when Qt offers no accessibility interface for the widget, so a missing interface fails the
// same way as a missing name.
QString AccessibleName(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// Delivers a synthetic mouse event at the widget's centre through sendEvent, synchronously and
// without moving a real pointer, so hovering can be simulated offscreen.
void Send(QWidget* widget, QEvent::Type type)
{
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    // A move carries no button; a press carries the left button both as the button and in the
    // held-buttons state; a release names the left button as released, with no button still held.
    QMouseEvent event(type, at, widget->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The main window over a temporary data folder, with a clock the test sets
// and an end of the program that is only counted.
struct Program {
    // Only builds the window; each test calls StartUp itself, so a test can also exit without a
    // start. The clock lambda reads now through this, so a test that changes now later on moves
    // the window's time.
    explicit Program(const QString& folder, QDateTime start = Morning) : now(start)
    {
        paths.DataFolder = folder;
        paths.ResultsFolder = folder + QStringLiteral("/results");
        paths.DocumentsFolder = folder + QStringLiteral("/docs");
        window = std::make_unique<InhMain>(session, paths);
        window->SetClock([this] { return now; });
        window->SetEndProgram([this] { ++ends; });
    }
    // dialogs comes before session, which is built from it, because members initialise in
    // declaration order; window is declared last, so it is destroyed first, before the session and
    // paths it was given.
    FakeDialogs dialogs;
    CaseSession session{dialogs};
    ProgramPaths paths;
    QDateTime now;
    int ends = 0;
    std::unique_ptr<InhMain> window;
};

}  // namespace

// Each test builds its own Program over the folder made in init, so the session log and the stored
// run count never carry over between tests.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Test mode keeps QStandardPaths away from the user's real locations.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        // A new temporary folder per test, with user-scope settings redirected into it.
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_->path());
    }

    void StartUpShowsBothDatesAndTheSessionNumber();
    void HijriDateText_data();
    void HijriDateText();
    void StartUpFailureIsReportedAndEndsTheProgram_data();
    void StartUpFailureIsReportedAndEndsTheProgram();
    void ExitRoutineStoresTheCountAndLogsTheSession();
    void TwoRunsLogTwoNumberedLines();
    void ExitWithAnUnusableStartCountsAMinute_data();
    void ExitWithAnUnusableStartCountsAMinute();
    void CloseBoxRunsTheExitRoutine();
    void MenusHoldTheirEntriesInOrder();
    void EvaluateAndThePictureAreaLeadToTheCaseWindow();
    void CaseWindowCloseBoxReturnsAndLoadsAfresh();
    void CaseWindowCommandsReachTheMainWindow();
    void MissingUserManualIsReported();
    void KeyboardReachesTheCaseWindowSessionsAndLibrary();
    void StartUpGoesOnWithAFifoInTheLogsPlace();
    void DisclaimerTogglesByPictureAndDoubleClick();
    void SessionNumberOpensTheSessionWindow();
    void AboutOpensTheProgramInformation();
    void EveryControlHasAnAccessibleName();

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

void MainWindowTest::StartUpShowsBothDatesAndTheSessionNumber()
{
    QDateTime start = Morning.addDays(-3);
    // Two earlier sessions, numbered 1 and 2, start three days before Morning, two hours apart,
    // each a minute long; start-up must then number the current session 3.
    for (int number = 1; number <= 2; ++number, start = start.addSecs(7200))
        QVERIFY(AppendSessionLine(dir_->filePath(QStringLiteral("popuQism.ppl")),
                                  SessionLogLine(static_cast<std::int16_t>(number), start, start.addSecs(60), 60)));

    Program program(dir_->path());
    program.window->StartUp();
    QVERIFY(program.window->isVisible());
    QCOMPARE(program.window->windowTitle(),
             QStringLiteral("Dizere Calculator-Varuvar-e-Vazoz's as per Islamic Laws of Inheritance"));
    QCOMPARE(program.window->StatusPanelText(1), QStringLiteral("Vazoz's/ Inheritance as per Muslim law"));
    QCOMPARE(program.window->StatusPanelText(2), QStringLiteral("Mon, 09 Jan - 2017"));
    // The Hijri text carries two spaces on each side, as the data rows below spell out.
    QCOMPARE(program.window->StatusPanelText(3), QStringLiteral("  10th Rabi-ul-Aakhir 1438 Hijri  "));
    QCOMPARE(program.window->HijriDateText(), program.window->StatusPanelText(3));
    QCOMPARE(int(program.window->SessionNumber()), 3);
    QCOMPARE(program.window->findChild<QLabel*>(QStringLiteral("Label22"))->text(), QStringLiteral("3"));
    // StartTime comes from the injected clock, here exactly Morning.
    QCOMPARE(program.window->StartTime(), Morning);
    QVERIFY(program.dialogs.Messages.empty());
}

void MainWindowTest::HijriDateText_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("expected");
    // The rows cover the ordinal endings: st, nd and rd for 1, 2, 3, 21, 22 and 23, but th for 11,
    // 12 and 13 and for 9, 24 and 30, plus a month name with a blank inside it.
    QTest::newRow("9 Safar") << 1438 << 2 << 9 << "  9th Safar 1438 Hijri  ";
    QTest::newRow("1st") << 1445 << 9 << 1 << "  1st Ramadhan 1445 Hijri  ";
    QTest::newRow("2nd") << 1446 << 5 << 2 << "  2nd Jumadil-Awwal 1446 Hijri  ";
    QTest::newRow("3rd") << 1446 << 7 << 3 << "  3rd Rajjab 1446 Hijri  ";
    QTest::newRow("11th") << 1446 << 1 << 11 << "  11th Muharram 1446 Hijri  ";
    QTest::newRow("12th") << 1446 << 3 << 12 << "  12th Rabi-ul-Awwal 1446 Hijri  ";
    QTest::newRow("13th") << 1446 << 4 << 13 << "  13th Rabi-ul-Aakhir 1446 Hijri  ";
    QTest::newRow("21st") << 1446 << 8 << 21 << "  21st Sha'aban 1446 Hijri  ";
    QTest::newRow("22nd, blank in the name") << 1440 << 6 << 22 << "  22nd Jumadis -Sani 1440 Hijri  ";
    QTest::newRow("23rd") << 1446 << 10 << 23 << "  23rd Shawwal 1446 Hijri  ";
    QTest::newRow("24th") << 1446 << 11 << 24 << "  24th Dhul-aquada 1446 Hijri  ";
    QTest::newRow("30th") << 1445 << 12 << 30 << "  30th Dhul-Hijjah 1445 Hijri  ";
}

void MainWindowTest::HijriDateText()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QString, expected);
    // The Islamic civil calendar builds the date from Hijri parts; checking that it is valid keeps
    // a bad row from passing silently.
    const QDate date = QCalendar(QCalendar::System::IslamicCivil).dateFromParts(year, month, day);
    QVERIFY(date.isValid());
    QCOMPARE(qismora::ui::HijriDateText(date), expected);
}

// Each row gives the clock at start-up and the messages expected in order. For the overflow row,
// Gregorian year 40000 gives a Hijri year of about (40000 - 622) x 33 / 32, roughly 40600, above
// 32767.
void MainWindowTest::StartUpFailureIsReportedAndEndsTheProgram_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QStringList>("messages");  // text, then icon number, for each message
    // A Hijri year beyond the 16-bit range overflows.
    QTest::newRow("overflow") << QDateTime(QDate(40000, 1, 1), QTime(12, 0))
                              << QStringList({"6Overflow", QString::number(int(MessageIcon::None)),
                                              "The program will now close to resolve the run time error.",
                                              QString::number(int(MessageIcon::Information))});
    // A clock without a date cannot be converted.
    QTest::newRow("type mismatch") << QDateTime()
                                   << QStringList({"Error Type mismatch- TRY running as Administrator.",
                                                   QString::number(int(MessageIcon::None))});
}

// Whatever the failure, the test expects one counted end and a window that is marked ended and
// never shown.
void MainWindowTest::StartUpFailureIsReportedAndEndsTheProgram()
{
    QFETCH(QDateTime, now);
    QFETCH(QStringList, messages);
    Program program(dir_->path(), now);
    program.window->StartUp();
    QStringList shown;
    for (const auto& message : program.dialogs.Messages)
        shown << QString::fromStdString(message.Text) << QString::number(int(message.Icon));
    QCOMPARE(shown, messages);
    QCOMPARE(program.ends, 1);
    QVERIFY(program.window->Ended());
    QVERIFY(!program.window->isVisible());
}

void MainWindowTest::ExitRoutineStoresTheCountAndLogsTheSession()
{
    Program program(dir_->path());
    program.window->StartUp();
    // The ExecutionCount of 7 is what the exit must store under Inheritance/TimesExecuted.
    program.session.ExecutionCount = 7;
    // Worked case: 3725 s is 1 h 2 min 5 s, so the session runs from 10:00:00 to 11:02:05 and its
    // length is 3725.
    program.now = Morning.addSecs(3725);
    program.window->ExitRoutine();

    QCOMPARE(program.ends, 1);
    QCOMPARE(QSettings("Qismora", "Qismora").value("Inheritance/TimesExecuted").toString(), QStringLiteral("7"));
    const QString log = program.paths.SessionLogPath();
    // With one line logged, CountSessions reads 2, which matches start-up numbering the next
    // session one past the lines already present.
    QCOMPARE(int(CountSessions(log)), 2);
    const std::vector<LoggedSession> sessions = ReadSessionLog(log);
    QCOMPARE(sessions.size(), std::size_t(1));
    QCOMPARE(int(sessions[0].Number), 1);
    QCOMPARE(sessions[0].Start, QStringLiteral("09/01/2017 10:00:00"));
    QCOMPARE(sessions[0].End, QStringLiteral("09/01/2017 11:02:05"));
    QCOMPARE(sessions[0].Length, 3725);

    program.window->ExitRoutine();  // the program has ended: nothing more is logged
    QCOMPARE(ReadSessionLog(log).size(), std::size_t(1));
}

void MainWindowTest::TwoRunsLogTwoNumberedLines()
{
    for (int run = 0; run < 2; ++run) {
        // Each run builds a new window over the same folder, the second one starting 600 s later,
        // so the log and the settings are all the two runs share.
        Program program(dir_->path(), Morning.addSecs(run * 600));
        program.window->StartUp();
        QCOMPARE(int(program.window->SessionNumber()), run + 1);
        // Counts of 5 and then 2: if the exits added them, the stored value would read 7, so the
        // expected 2 shows that each exit overwrites it.
        program.session.ExecutionCount = run == 0 ? 5 : 2;
        program.window->ExitRoutine();
    }
    const std::vector<LoggedSession> sessions = ReadSessionLog(dir_->filePath(QStringLiteral("popuQism.ppl")));
    QCOMPARE(sessions.size(), std::size_t(2));
    QCOMPARE(int(sessions[0].Number), 1);
    QCOMPARE(int(sessions[1].Number), 2);
    // The count of the last session only.
    QCOMPARE(QSettings("Qismora", "Qismora").value("Inheritance/TimesExecuted").toString(), QStringLiteral("2"));
}

void MainWindowTest::ExitWithAnUnusableStartCountsAMinute_data()
{
    QTest::addColumn<bool>("startUp");
    QTest::addColumn<QDateTime>("start");
    // Without StartUp, no start time is ever recorded.
    QTest::newRow("start never set") << false << Morning;
    // From 1 January 1900 to Morning is about 117 years, roughly 3.69e9 seconds, beyond the 2^31 -
    // 1 that a signed 32-bit count holds.
    QTest::newRow("span beyond 32 bits") << true << QDateTime(QDate(1900, 1, 1), QTime(0, 0));
}

void MainWindowTest::ExitWithAnUnusableStartCountsAMinute()
{
    QFETCH(bool, startUp);
    QFETCH(QDateTime, start);
    Program program(dir_->path(), start);
    if (startUp) program.window->StartUp();
    program.now = Morning;
    program.window->ExitRoutine();
    const std::vector<LoggedSession> sessions = ReadSessionLog(program.paths.SessionLogPath());
    QCOMPARE(sessions.size(), std::size_t(1));
    // In both cases the test expects a length of 60 and these fixed start and end stamps instead
    // of the real span.
    QCOMPARE(sessions[0].Length, 60);
    QCOMPARE(sessions[0].End, QStringLiteral("09/01/2017 10:00:00"));
    QCOMPARE(sessions[0].Start, QStringLiteral("09/01/2017 09:58:59"));
    QCOMPARE(program.ends, 1);
}

void MainWindowTest::CloseBoxRunsTheExitRoutine()
{
    Program program(dir_->path());
    program.window->StartUp();
    // The close box goes through the same exit routine: one end counted, one line logged.
    program.window->close();
    QCOMPARE(program.ends, 1);
    QCOMPARE(ReadSessionLog(program.paths.SessionLogPath()).size(), std::size_t(1));
}

void MainWindowTest::MenusHoldTheirEntriesInOrder()
{
    Program program(dir_->path());
    // Separators are rendered as "-", so their positions are compared along with the captions;
    // "&&" in the expected texts is the escape for a literal ampersand.
    const auto entries = [](const QList<QAction*>& actions) {
        QStringList texts;
        for (const QAction* action : actions) texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return texts;
    };
    QMenuBar* bar = program.window->menuBar();
    QCOMPARE(entries(bar->actions()),
             QStringList({"E&xit", "&Laws && Rules", "History", "&About"}));
    QCOMPARE(entries(program.window->findChild<QMenu*>("Lawz")->actions()),
             QStringList({"Relations Made Easy (.pdf)", "-", "Aaya't -e- Vazoz's (.pdf)", "Quranic Laws Described (.pdf)",
                          "-", "Rules of Inheritance (.pdf)", "Indian Acts Considered (.pdf)",
                          "Rules of 'Aul' && 'Radd' (.pdf)", "Exclusion from Inheritance (.pdf)", "-",
                          "References (.pdf)"}));
    QCOMPARE(entries(program.window->findChild<QMenu*>("HistoricalBackgrd")->actions()),
             QStringList({"Historical Background (.pdf)", "Origin and Development (.pdf)", "Schools of Thoughts (.pdf)"}));
    QCOMPARE(entries(program.window->findChild<QMenu*>("Aboutz")->actions()),
             QStringList({"&About our Products", "-", "&Disclaimer"}));
    // The Disclaimer entry is present but disabled.
    QVERIFY(!program.window->findChild<QAction*>("Disclaimer")->isEnabled());

    // The exit entry is a command of the menu bar itself.
    program.window->findChild<QAction*>("Exitz")->trigger();
    QCOMPARE(program.ends, 1);
}

void MainWindowTest::EvaluateAndThePictureAreaLeadToTheCaseWindow()
{
    Program program(dir_->path());
    program.window->StartUp();
    auto* evaluate = program.window->findChild<QLabel*>("Label3");
    auto* idle = program.window->findChild<QLabel*>("IdlePicture");
    auto* hover = program.window->findChild<QLabel*>("HoverPicture");
    auto* content = program.window->findChild<QWidget*>("Content");
    QCOMPARE(evaluate->text(), QStringLiteral("EVALUATE"));
    QCOMPARE(evaluate->toolTip(), QStringLiteral("Click to Find Shares - Case Studies"));
    // The caption is green 008000 at rest; a move over it turns it C00000, a press changes its
    // text, and the release hides the idle picture.
    QCOMPARE(evaluate->palette().color(QPalette::WindowText), QColor(0x00, 0x80, 0x00));

    Send(evaluate, QEvent::MouseMove);
    QCOMPARE(evaluate->palette().color(QPalette::WindowText), QColor(0xC0, 0x00, 0x00));
    Send(evaluate, QEvent::MouseButtonPress);
    QCOMPARE(evaluate->text(), QStringLiteral(u"\u00BB\u00BB OK \u00BB\u00BB"));
    QVERIFY(idle->isVisible());
    Send(evaluate, QEvent::MouseButtonRelease);
    QVERIFY(!idle->isVisible());

    Send(content, QEvent::MouseMove);  // the background brings the caption back
    QCOMPARE(evaluate->text(), QStringLiteral("EVALUATE"));
    QCOMPARE(evaluate->palette().color(QPalette::WindowText), QColor(0x00, 0x80, 0x00));

    Send(hover, QEvent::MouseMove);
    // A move over the hover picture itself must leave it hidden.
    QVERIFY(!hover->isVisible());
    auto* caseStudy = program.window->findChild<QPushButton*>("Image12");
    Send(caseStudy, QEvent::MouseMove);  // the exposed button is not background
    QVERIFY(!hover->isVisible());
    // A click on the case-study button swaps the windows: the case window is shown and the main
    // window hidden.
    QTest::mouseClick(caseStudy, Qt::LeftButton);
    QVERIFY(program.window->CaseWindow());
    QVERIFY(program.window->CaseWindow()->isVisible());
    QVERIFY(!program.window->isVisible());
    QCOMPARE(program.window->SelectedDocument(), 7);
}

void MainWindowTest::CaseWindowCloseBoxReturnsAndLoadsAfresh()
{
    Program program(dir_->path());
    program.window->StartUp();
    program.window->OpenDocument(CaseWindowIndex);
    QPointer<CaseStudy> first = program.window->CaseWindow();
    // The case window's third status panel shows the same Hijri text as the main window.
    QCOMPARE(first->statusPanel(3)->text(), program.window->HijriDateText());

    // Back keeps the case window.
    first->goBack();
    QVERIFY(program.window->isVisible());
    QVERIFY(!first->isVisible());
    program.window->OpenDocument(CaseWindowIndex);
    QCOMPARE(program.window->CaseWindow(), first.data());

    // The close box returns too, but the window goes and loads afresh.
    first->close();
    QVERIFY(program.window->isVisible());
    QCOMPARE(program.ends, 0);
    // QTRY_VERIFY allows the deletion to wait until events run; the next OpenDocument must then
    // build a new case window.
    QTRY_VERIFY(first.isNull());
    program.window->OpenDocument(CaseWindowIndex);
    QVERIFY(program.window->CaseWindow());
    QVERIFY(program.window->CaseWindow()->isVisible());
}

void MainWindowTest::CaseWindowCommandsReachTheMainWindow()
{
    Program program(dir_->path());
    program.window->StartUp();
    program.window->OpenDocument(CaseWindowIndex);
    CaseStudy* caseWindow = program.window->CaseWindow();

    // The documents are not there: each opening says so.
    emit caseWindow->helpRequested();
    emit caseWindow->versesRequested();
    QCOMPARE(program.dialogs.Messages.size(), std::size_t(2));
    for (const auto& message : program.dialogs.Messages) {
        QCOMPARE(message.Text, std::string(ViewerUnavailableText));
        QCOMPARE(message.Icon, MessageIcon::Exclamation);
    }

    // An exit request from the case window runs the main window's exit routine: one end, one
    // logged session.
    emit caseWindow->exitRequested();
    QCOMPARE(program.ends, 1);
    QCOMPARE(ReadSessionLog(program.paths.SessionLogPath()).size(), std::size_t(1));
}

// The manual is the program's own document: it is never handed to the
// desktop, and a missing file is reported.
void MainWindowTest::MissingUserManualIsReported()
{
    Program program(dir_->path());
    program.window->StartUp();
    program.window->OpenDocument(CaseWindowIndex);
    emit program.window->CaseWindow()->manualRequested();

    // OpenedPaths stays empty because nothing is handed to the desktop; the single message names
    // the missing file and carries a critical icon.
    QVERIFY(program.dialogs.OpenedPaths.empty());
    QCOMPARE(program.dialogs.Messages.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(program.dialogs.Messages[0].Text),
             QStringLiteral("Check whether the file 'Uzers Manual Qismora Urdu.pdf' is present in the application "
                            "folder."));
    QCOMPARE(program.dialogs.Messages[0].Icon, MessageIcon::Critical);
}

// Keyboard only: the case-study button has the focus and a visible frame;
// Return opens the case window; F1 opens Help; Tab reaches the session
// number and the heading line, and Return or Space opens the session window
// and the document library.
void MainWindowTest::KeyboardReachesTheCaseWindowSessionsAndLibrary()
{
    Program program(dir_->path());
    program.window->StartUp();
    // Activation is awaited because focus and key delivery depend on the window being active.
    program.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(program.window.get()));
    auto* button = program.window->findChild<QPushButton*>(QStringLiteral("Image12"));
    auto* frame = program.window->findChild<QFrame*>(QStringLiteral("CaseStudyFocus"));
    QVERIFY(button && frame);
    QTRY_VERIFY(button->hasFocus());
    QVERIFY(frame->isVisible());
    // The focus frame sits 4 pixels outside the button on each side: a button at 100,50 sized 200
    // x 40 gives a frame at 96,46 sized 208 x 48.
    QCOMPARE(frame->geometry(), button->geometry().adjusted(-4, -4, 4, 4));
    // The focus given at start-up leaves the idle picture in place, with the
    // frame drawn over it.
    auto* idle = program.window->findChild<QLabel*>(QStringLiteral("IdlePicture"));
    QVERIFY(idle && idle->isVisible());
    const QObjectList stack = frame->parentWidget()->children();
    // Among siblings, a later child is painted on top, so the frame's later index puts it over the
    // idle picture.
    QVERIFY(stack.indexOf(frame) > stack.indexOf(idle));

    // F1: Help, here with no documents present, so the viewer's message.
    QTest::keyClick(button, Qt::Key_F1);
    QCOMPARE(program.dialogs.Messages.size(), std::size_t(1));
    QCOMPARE(program.dialogs.Messages[0].Text, std::string(ViewerUnavailableText));

    auto* sessions = program.window->findChild<QLabel*>(QStringLiteral("Label22"));
    // The label takes Tab focus, and moving focus to it hides the case-study frame.
    QVERIFY(sessions->focusPolicy() & Qt::TabFocus);
    sessions->setFocus();
    QVERIFY(!frame->isVisible());
    QTest::keyClick(sessions, Qt::Key_Space);
    // QTRY_VERIFY allows the session window to appear after queued events run.
    QTRY_VERIFY(program.window->findChild<Session*>() && program.window->findChild<Session*>()->isVisible());
    program.window->findChild<Session*>()->hide();

    auto* line = program.window->findChild<QFrame*>(QStringLiteral("HeadingLine"));
    QVERIFY(line->focusPolicy() & Qt::TabFocus);
    line->setFocus();
    QTest::keyClick(line, Qt::Key_Return);
    QVERIFY(program.window->Library() && program.window->Library()->isVisible());
    // The library is activated before Escape is sent, because the Back shortcut acts only when its
    // window is active.
    program.window->Library()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(program.window->Library()));
    QTest::keyClick(program.window->Library(), Qt::Key_Escape);  // Back
    QVERIFY(!program.window->Library()->isVisible());
    QVERIFY(program.window->isVisible());

    button->setFocus();
    // Return on the focused button opens the case window.
    QTest::keyClick(button, Qt::Key_Return);
    QVERIFY(program.window->CaseWindow());
    QVERIFY(program.window->CaseWindow()->isVisible());
}

// A FIFO where the session log should be: start-up goes on with session 1,
// and the exit routine does not wait for a reader.
void MainWindowTest::StartUpGoesOnWithAFifoInTheLogsPlace()
{
    Program program(dir_->path());
    // mkfifo puts a named pipe at the log path; opening a FIFO blocks by default until its other
    // end is opened, so the elapsed check bounds start-up and exit together at 5 seconds.
    QVERIFY(::mkfifo(QFile::encodeName(program.paths.SessionLogPath()).constData(), 0644) == 0);
    QElapsedTimer clock;
    clock.start();
    program.window->StartUp();
    QVERIFY(program.window->isVisible());
    // Since the log cannot be read as lines, numbering starts at 1.
    QCOMPARE(int(program.window->SessionNumber()), 1);
    program.window->ExitRoutine();
    QCOMPARE(program.ends, 1);
    QVERIFY(clock.elapsed() < 5000);
    QFile::remove(program.paths.SessionLogPath());
}

void MainWindowTest::DisclaimerTogglesByPictureAndDoubleClick()
{
    Program program(dir_->path());
    program.window->StartUp();
    auto* panel = program.window->findChild<QPlainTextEdit*>("Text1");
    auto* showPicture = program.window->findChild<QPushButton*>("ShowDisclaimer");
    auto* hidePicture = program.window->findChild<QPushButton*>("HideDisclaimer");
    // The panel starts hidden, with only the show picture visible.
    QVERIFY(!panel->isVisible());
    QCOMPARE(panel->toolTip(), QStringLiteral("Double Click to Hide"));
    QVERIFY(showPicture->isVisible() && !hidePicture->isVisible());

    QTest::mouseClick(showPicture, Qt::LeftButton);
    // Once shown, the panel is read-only.
    QVERIFY(panel->isVisible() && panel->isReadOnly());
    QVERIFY(hidePicture->isVisible() && !showPicture->isVisible());
    const QString text = panel->toPlainText();
    for (const char* fixed : {"Congratulations User!", "DOUBLE CLICK TO HIDE THIS DISCLAIMER",
                              "In spite of all our best efforts, this product may contain some un-experienced bugs. ",
                              "Any bugs, if identified by any user, will be warmly welcomed."})
        QVERIFY2(text.contains(QString::fromLatin1(fixed)), fixed);

    // The double click is sent to the viewport, where a plain text edit receives its mouse input.
    QTest::mouseDClick(panel->viewport(), Qt::LeftButton);
    QVERIFY(!panel->isVisible());
    QVERIFY(showPicture->isVisible() && !hidePicture->isVisible());

    panel->clear();
    QTest::mouseClick(showPicture, Qt::LeftButton);  // the text is set anew each time
    QCOMPARE(panel->toPlainText(), text);
    // The hide picture hides the panel just as the double click does.
    QTest::mouseClick(hidePicture, Qt::LeftButton);
    QVERIFY(!panel->isVisible());
}

void MainWindowTest::SessionNumberOpensTheSessionWindow()
{
    Program program(dir_->path());
    program.window->StartUp();
    auto* label = program.window->findChild<QLabel*>("Label22");
    QCOMPARE(label->toolTip(), QStringLiteral("Popularity details"));
    // A click on the session number opens the session window with its fixed title.
    QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(program.window->SessionWindow());
    QVERIFY(program.window->SessionWindow()->isVisible());
    QCOMPARE(program.window->SessionWindow()->windowTitle(), QStringLiteral("Qismora Popularity Count - Kordavelle"));
}

void MainWindowTest::AboutOpensTheProgramInformation()
{
    Program program(dir_->path());
    program.window->StartUp();
    program.window->findChild<QAction*>("About")->trigger();
    auto* information = program.window->findChild<ProgramInformation*>();
    QVERIFY(information);
    QVERIFY(information->isVisible());
    // The expected text joins "Version " and QISMORA_VERSION by literal concatenation, so it
    // follows the value the build defines.
    QCOMPARE(information->findChild<QLabel*>("VersionLabel")->text(), QStringLiteral("Version " QISMORA_VERSION));

    program.window->OpenDocument(CaseWindowIndex);
    // The case window's about request must create the information window as a child of the case
    // window.
    emit program.window->CaseWindow()->aboutRequested();
    QVERIFY(program.window->CaseWindow()->findChild<ProgramInformation*>());
}

void MainWindowTest::EveryControlHasAnAccessibleName()
{
    // One earlier session makes the current one number 2, the name the session label must offer.
    QVERIFY(AppendSessionLine(dir_->filePath(QStringLiteral("popuQism.ppl")),
                              SessionLogLine(1, Morning.addDays(-1), Morning.addDays(-1).addSecs(90), 90)));
    Program program(dir_->path());
    program.window->StartUp();
    program.window->ToggleDisclaimer();  // both disclaimer pictures exist; one is shown at a time
    QCOMPARE(AccessibleName(program.window->findChild<QPushButton*>("Image12")), QStringLiteral("Case study"));
    QCOMPARE(AccessibleName(program.window->findChild<QPushButton*>("ShowDisclaimer")), QStringLiteral("Disclaimer"));
    QCOMPARE(AccessibleName(program.window->findChild<QPushButton*>("HideDisclaimer")), QStringLiteral("Disclaimer"));
    QCOMPARE(AccessibleName(program.window->findChild<QLabel*>("Label3")), QStringLiteral("EVALUATE"));
    QCOMPARE(AccessibleName(program.window->findChild<QLabel*>("Label22")), QStringLiteral("2"));
    QCOMPARE(AccessibleName(program.window->findChild<QLabel*>("Panel2")), QStringLiteral("Mon, 09 Jan - 2017"));

    program.window->ShowSessionWindow();
    program.window->ShowLibrary();
    // Three top-level windows are scanned: the main window, the library and the session window,
    // which is why the last two are shown first.
    for (QWidget* top : {static_cast<QWidget*>(program.window.get()), static_cast<QWidget*>(program.window->Library()),
                         static_cast<QWidget*>(program.window->SessionWindow())}) {
        for (QWidget* widget : top->findChildren<QWidget*>()) {
            // Only labels, buttons, scroll areas and frames count as controls; QLabel derives from
            // QFrame, so every label also passes the frame test.
            const bool control = qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget) ||
                                 qobject_cast<QAbstractScrollArea*>(widget) || qobject_cast<QFrame*>(widget);
            // Skipped: Qt internals named qt_, menus, the status bar, scroll bars and any widget
            // whose parent is a scroll area, such as its viewport.
            if (!control || widget->objectName().startsWith("qt_") || widget->inherits("QMenu") || widget->inherits("QStatusBar") ||
                widget->parentWidget()->inherits("QAbstractScrollArea") || widget->inherits("QScrollBar"))
                continue;
            // The failure message names the window and the widget's class and object name.
            QVERIFY2(!AccessibleName(widget).isEmpty(),
                     qPrintable(top->objectName() + ": " + widget->metaObject()->className() + " " + widget->objectName()));
        }
    }
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
