// The session log: the line its writer appends and its two readers, the
// session count at start-up and the session window with its total time;
// writers killed while they append, and the end of a session that cannot
// be logged.
#include <sys/prctl.h>
#include <sys/stat.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "case/session.h"
#include "support/fake_dialogs.h"
#include "ui/main_window.h"
#include "ui/session_log.h"
#include "ui/session_window.h"

using namespace qismora::ui;

namespace {

const QDateTime Start(QDate(2026, 3, 5), QTime(14, 7, 9));

// The argument that makes this program the writer the kill test kills.
constexpr const char* AppendArgument = "--append-until-killed";

// Appends numbered lines to the log, as many programs ending one after the
// other would, and says "ready" after the first; stops after a thousand
// lines and ends after ten seconds, so that it never outlives the test.
int AppendUntilKilled(const QString& log)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    QElapsedTimer clock;
    clock.start();
    std::int16_t number = qismora::ui::CountSessions(log);
    for (int appended = 0; clock.elapsed() < 10000; ++appended) {
        if (appended >= 1000) {
            QThread::msleep(10);
            continue;
        }
        if (!AppendSessionLine(log, SessionLogLine(number, Start, Start.addSecs(number), number))) return 2;
        ++number;
        if (appended == 0) {
            std::fputs("ready\n", stdout);
            std::fflush(stdout);
        }
    }
    return 0;
}

// Lines 1 to count as the writers above write them.
QByteArray NumberedLines(int count)
{
    QByteArray lines;
    for (int n = 1; n <= count; ++n)
        lines += SessionLogLine(static_cast<std::int16_t>(n), Start, Start.addSecs(n), n);
    return lines;
}

void WriteLog(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray ReadLog(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class SessionLogTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(dir_.isValid()); log_ = dir_.filePath(QStringLiteral("popuQism.ppl")); QFile::remove(log_); }

    void LineSitsWhereItsReadersLook();
    void AppendedLinesAreKeptWholeAndInOrder();
    void AppendIntoAMissingFolderFailsWithoutAFile();
    void AppendKeepsATornLastLine_data();
    void AppendKeepsATornLastLine();
    void SessionsAfterATornLineAreRead();
    void LinesEndingInCarriageReturnsAreRead();
    void AFifoInTheLogsPlaceIsNotOpened();
    void ASymlinkedLogsTargetIsNeverCut();
    void KilledWritersLeaveOnlyWholeLines();
    void ExitTellsWhenTheSessionCannotBeLogged_data();
    void ExitTellsWhenTheSessionCannotBeLogged();
    void CountSessions_data();
    void CountSessions();
    void ReadingRoundsTheLengthHalfToEven();
    void TotalTime_data();
    void TotalTime();
    void WindowListsThreeSessionsNewestFirst();
    void WindowWithoutALogIsEmpty();
    void WindowTakesItsColoursFromADarkPalette();

private:
    QTemporaryDir dir_;
    QString log_;
};

void SessionLogTest::LineSitsWhereItsReadersLook()
{
    const QDateTime end = Start.addSecs(93784);
    const QString line = QString::fromLatin1(SessionLogLine(12, Start, end, 93784));

    QVERIFY(line.endsWith(QStringLiteral("\r\n")));
    const QString body = line.chopped(2);
    // The number comes first, after blanks, and ends at the first blank.
    QCOMPARE(body.trimmed().section(QLatin1Char(' '), 0, 0), QStringLiteral("12"));
    // The rest, leading blanks removed: start at 1-25, end at 27-51.
    QString rest = body.mid(body.indexOf(QStringLiteral("12")) + 2);
    while (rest.startsWith(QLatin1Char(' '))) rest.remove(0, 1);
    QCOMPARE(rest.left(25).trimmed(), QStringLiteral("05/03/2026 14:07:09"));
    QCOMPARE(rest.at(25), QLatin1Char(' '));
    QCOMPARE(rest.mid(26, 25).trimmed(), QStringLiteral("06/03/2026 16:10:13"));
    // The length is the number in the last 8 characters.
    QCOMPARE(body.right(8).trimmed(), QStringLiteral("93784"));
}

void SessionLogTest::AppendedLinesAreKeptWholeAndInOrder()
{
    WriteLog(log_, QByteArrayLiteral("kept as it was\r\n"));
    const QByteArray first = SessionLogLine(1, Start, Start.addSecs(5), 5);
    const QByteArray second = SessionLogLine(2, Start.addSecs(60), Start.addSecs(125), 65);
    QVERIFY(AppendSessionLine(log_, first));
    QVERIFY(AppendSessionLine(log_, second));
    QCOMPARE(ReadLog(log_), QByteArrayLiteral("kept as it was\r\n") + first + second);
}

void SessionLogTest::AppendIntoAMissingFolderFailsWithoutAFile()
{
    const QString path = dir_.filePath(QStringLiteral("missing/popuQism.ppl"));
    QVERIFY(!AppendSessionLine(path, SessionLogLine(1, Start, Start, 0)));
    QVERIFY(!QFile::exists(path));
}

// A program killed while it appended leaves a last line without its line
// end. The log is only ever appended to: that piece stays, and the next
// line starts on a line of its own.
void SessionLogTest::AppendKeepsATornLastLine_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("separator");  // what the writer puts before its line
    const QByteArray one = SessionLogLine(1, Start, Start.addSecs(10), 10);
    const QByteArray two = SessionLogLine(2, Start, Start.addSecs(20), 20);
    QTest::newRow("torn after whole lines") << one + two + " 3 05/03/2026 1" << QByteArray("\r\n");
    QTest::newRow("torn before its carriage return") << one + two.chopped(2) << QByteArray("\r\n");
    QTest::newRow("torn between carriage return and line feed") << one + two.chopped(1) << QByteArray();
    QTest::newRow("torn first line") << QByteArray(" 1 05/03") << QByteArray("\r\n");
    QTest::newRow("whole lines") << one + two << QByteArray();
    QTest::newRow("lines ending in carriage returns alone") << one.chopped(1) + two.chopped(1) << QByteArray();
    QTest::newRow("long torn piece") << one + QByteArray(10000, '#') << QByteArray("\r\n");
}

void SessionLogTest::AppendKeepsATornLastLine()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, separator);
    WriteLog(log_, before);
    const QByteArray line = SessionLogLine(3, Start.addSecs(60), Start.addSecs(90), 30);
    QVERIFY(AppendSessionLine(log_, line));
    QCOMPARE(ReadLog(log_), before + separator + line);
}

// After a torn line kept in the log, the sessions that follow are still
// counted and listed; the torn line itself is passed over by the list.
void SessionLogTest::SessionsAfterATornLineAreRead()
{
    const QByteArray one = SessionLogLine(1, Start, Start.addSecs(10), 10);
    WriteLog(log_, one + " 2 05/03/2026 1");
    QVERIFY(AppendSessionLine(log_, SessionLogLine(2, Start, Start.addSecs(20), 20)));
    QVERIFY(AppendSessionLine(log_, SessionLogLine(3, Start, Start.addSecs(30), 30)));
    QCOMPARE(int(qismora::ui::CountSessions(log_)), 4);
    const std::vector<LoggedSession> sessions = ReadSessionLog(log_);
    QCOMPARE(sessions.size(), std::size_t(3));
    QCOMPARE(sessions[1].Line, 3);
    QCOMPARE(sessions[1].Number, std::int16_t(2));
    QCOMPARE(sessions[2].Line, 4);
    QCOMPARE(sessions[2].Length, 30);
}

// A log whose lines end in CR alone is read line by line and kept whole.
void SessionLogTest::LinesEndingInCarriageReturnsAreRead()
{
    const QByteArray one = SessionLogLine(1, Start, Start.addSecs(10), 10).chopped(1);
    const QByteArray two = SessionLogLine(2, Start, Start.addSecs(20), 20).chopped(1);
    WriteLog(log_, one + two);
    QCOMPARE(int(qismora::ui::CountSessions(log_)), 3);
    const std::vector<LoggedSession> sessions = ReadSessionLog(log_);
    QCOMPARE(sessions.size(), std::size_t(2));
    QCOMPARE(sessions[1].Number, std::int16_t(2));
    QCOMPARE(sessions[1].Length, 20);
    const QByteArray three = SessionLogLine(3, Start, Start.addSecs(30), 30);
    QVERIFY(AppendSessionLine(log_, three));
    QCOMPARE(ReadLog(log_), one + two + three);
    QCOMPARE(ReadSessionLog(log_).size(), std::size_t(3));
}

// A FIFO in the log's place is neither read nor written: counting and the
// session window treat it as no log, and appending fails at once instead
// of waiting for a reader.
void SessionLogTest::AFifoInTheLogsPlaceIsNotOpened()
{
    QVERIFY(::mkfifo(QFile::encodeName(log_).constData(), 0644) == 0);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(int(qismora::ui::CountSessions(log_)), 1);
    QVERIFY(ReadSessionLog(log_).empty());
    QVERIFY(!AppendSessionLine(log_, SessionLogLine(1, Start, Start, 0)));
    QVERIFY(clock.elapsed() < 5000);
    struct stat status {};
    QVERIFY(::stat(QFile::encodeName(log_).constData(), &status) == 0 && S_ISFIFO(status.st_mode));
    QFile::remove(log_);
}

// A log that is a symbolic link is appended to through the link; the
// target's torn last line is kept, never cut.
void SessionLogTest::ASymlinkedLogsTargetIsNeverCut()
{
    const QString target = dir_.filePath(QStringLiteral("elsewhere.ppl"));
    const QByteArray before = SessionLogLine(1, Start, Start.addSecs(10), 10) + " 2 05/03/2026 1";
    WriteLog(target, before);
    QVERIFY(QFile::link(target, log_));
    const QByteArray line = SessionLogLine(2, Start, Start.addSecs(20), 20);
    QVERIFY(AppendSessionLine(log_, line));
    QVERIFY(QFileInfo(log_).isSymLink());
    QCOMPARE(ReadLog(target), before + "\r\n" + line);
    QFile::remove(log_);
    QFile::remove(target);
}

// Writers killed at random moments while they append: every line in the
// log stays whole, and the numbers run on without a gap.
void SessionLogTest::KilledWritersLeaveOnlyWholeLines()
{
    // Kill within the next few appends after the first; one append timed here.
    QElapsedTimer timer;
    timer.start();
    QVERIFY(AppendSessionLine(log_, SessionLogLine(1, Start, Start.addSecs(1), 1)));
    const int span = int(std::clamp<qint64>(3 * timer.nsecsElapsed() / 1000, 1000, 50000));  // microseconds

    int lines = 1;
    for (int round = 0; round < 30; ++round) {
        QProcess writer;
        writer.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(AppendArgument), log_});
        QVERIFY2(writer.waitForReadyRead(10000), qPrintable(writer.errorString()));
        QThread::usleep(QRandomGenerator::global()->bounded(span));
        writer.kill();
        QVERIFY(writer.waitForFinished(5000));
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

        // Up to the last line end, the lines exactly as written; every one
        // of them read.
        const QByteArray content = ReadLog(log_);
        const QByteArray whole = content.left(content.lastIndexOf('\n') + 1);
        const int count = int(whole.count("\r\n"));
        QCOMPARE(whole, NumberedLines(count));
        QCOMPARE(ReadSessionLog(log_).size(), std::size_t(count));
        QVERIFY2(count > lines, "every writer appends at least its first line");
        lines = count;
    }
    // A later run appends after the last whole line; the log then holds
    // whole lines only.
    const std::int16_t next = qismora::ui::CountSessions(log_);
    QCOMPARE(int(next), lines + 1);
    QVERIFY(AppendSessionLine(log_, SessionLogLine(next, Start, Start.addSecs(next), next)));
    QCOMPARE(ReadLog(log_), NumberedLines(next));
}

// The session ends as usual when the data folder cannot be written to, and
// the user is told that it was not logged.
void SessionLogTest::ExitTellsWhenTheSessionCannotBeLogged_data()
{
    QTest::addColumn<QString>("folder");  // under the temporary folder
    QTest::addColumn<bool>("logged");
    QTest::newRow("writable") << QStringLiteral("data") << true;
    QTest::newRow("missing, made again") << QStringLiteral("gone/data") << true;
    QTest::newRow("a file where a folder should be") << QStringLiteral("blocker/data") << false;
}

void SessionLogTest::ExitTellsWhenTheSessionCannotBeLogged()
{
    QFETCH(QString, folder);
    QFETCH(bool, logged);
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
    WriteLog(dir_.filePath(QStringLiteral("blocker")), "a file");

    qismora::testing::FakeDialogs dialogs;
    qismora::CaseSession session{dialogs};
    ProgramPaths paths;
    paths.DataFolder = dir_.filePath(folder);
    int ends = 0;
    {
        InhMain window(session, paths);
        window.SetClock([] { return Start; });
        window.SetEndProgram([&ends] { ++ends; });
        window.StartUp();
        session.ExecutionCount = 7;
        window.ExitRoutine();
    }

    QCOMPARE(ends, 1);
    QCOMPARE(QSettings("Qismora", "Qismora").value("Inheritance/TimesExecuted").toString(), QStringLiteral("7"));
    QCOMPARE(ReadSessionLog(paths.SessionLogPath()).size(), std::size_t(logged ? 1 : 0));
    QCOMPARE(ReadLog(dir_.filePath(QStringLiteral("blocker"))), QByteArray("a file"));
    if (logged) {
        QVERIFY(dialogs.Messages.empty());
        return;
    }
    QCOMPARE(dialogs.Messages.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(dialogs.Messages[0].Text),
             QStringLiteral("This session could not be recorded in the session log, because the data folder\r\n") +
                 paths.DataFolder +
                 QStringLiteral("\r\ncannot be written to.\r\n\r\nThe program will now close as usual. Make sure "
                                "this folder can be written to and that the disk is not full, so that later sessions "
                                "are recorded."));
    QCOMPARE(dialogs.Messages[0].Icon, qismora::MessageIcon::Exclamation);
}

void SessionLogTest::CountSessions_data()
{
    QTest::addColumn<QByteArray>("log");  // "-" for no log at all
    QTest::addColumn<int>("expected");

    const QByteArray one = SessionLogLine(1, Start, Start.addSecs(10), 10);
    const QByteArray two = SessionLogLine(2, Start, Start.addSecs(10), 10);
    const QByteArray four = SessionLogLine(4, Start, Start.addSecs(10), 10);
    QTest::newRow("no log") << QByteArray("-") << 1;
    QTest::newRow("empty log") << QByteArray() << 1;
    QTest::newRow("two lines") << one + two << 3;
    QTest::newRow("the last number, not the line count") << one + four << 5;
    QTest::newRow("stops at a damaged line") << one + two + "##garbage##\r\n" + four << 3;
    QTest::newRow("damaged first line") << QByteArray("\x01\x02 nothing\r\n") + two << 1;
    QTest::newRow("blank line ends the reading") << one + "\r\n" + four << 2;
    QTest::newRow("number out of range") << one + "99999 rest of line\r\n" << 2;
    QTest::newRow("torn last line without its line end") << one + QByteArray("  7 05/03/20") << 2;
    QTest::newRow("stays at the largest number") << QByteArray("32767 x\r\n") << 32767;
}

void SessionLogTest::CountSessions()
{
    QFETCH(QByteArray, log);
    QFETCH(int, expected);
    if (log != "-") WriteLog(log_, log);
    QCOMPARE(int(qismora::ui::CountSessions(log_)), expected);
}

void SessionLogTest::ReadingRoundsTheLengthHalfToEven()
{
    const QByteArray dates = "05/03/2026 14:07:09       05/03/2026 14:07:11      ";
    WriteLog(log_, " 1 " + dates + "    2.5 \r\n" + " 2 " + dates + "    3.5 \r\n" + " 3 " + dates + "    abc \r\n");
    const std::vector<LoggedSession> sessions = ReadSessionLog(log_);
    QCOMPARE(sessions.size(), std::size_t(2));  // the third length cannot be read
    QCOMPARE(sessions[0].Length, 2);
    QCOMPARE(sessions[1].Length, 4);
    QCOMPARE(sessions[1].Start, QStringLiteral("05/03/2026 14:07:09"));
    QCOMPARE(sessions[1].End, QStringLiteral("05/03/2026 14:07:11"));
}

void SessionLogTest::TotalTime_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing") << qint64(0) << QStringLiteral("Total duration: 0day(s):00h:00m:00s (0 seconds)");
    QTest::newRow("59 seconds") << qint64(59) << QStringLiteral("Total duration: 0day(s):00h:00m:59s (59 seconds)");
    QTest::newRow("one day and more") << qint64(93784)
                                      << QStringLiteral("Total duration: 1day(s):02h:03m:04s (93784 seconds)");
    QTest::newRow("just under a day") << qint64(86399)
                                      << QStringLiteral("Total duration: 0day(s):23h:59m:59s (86399 seconds)");
    QTest::newRow("beyond 32 bits") << qint64(3000000000)
                                    << QStringLiteral("Total duration: 34722day(s):05h:20m:00s (3000000000 seconds)");
}

void SessionLogTest::TotalTime()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, expected);
    QCOMPARE(qismora::ui::TotalTime(seconds), expected);
}

void SessionLogTest::WindowListsThreeSessionsNewestFirst()
{
    // Stored numbers 4, 5, 6 on lines 1, 2, 3: the grid shows line positions.
    QByteArray log;
    const int lengths[] = {100, 200, 3600};
    for (int i = 0; i < 3; ++i) {
        const QDateTime start = Start.addDays(i);
        log += SessionLogLine(static_cast<std::int16_t>(4 + i), start, start.addSecs(lengths[i]), lengths[i]);
    }
    WriteLog(log_, log);

    Session window(log_, QFont());
    QTableWidget* grid = window.Grid();
    QCOMPARE(grid->rowCount(), 6);
    QCOMPARE(grid->columnCount(), 4);
    const QStringList headings = {"Session", "Start of Session", "End of Session", "Session Length"};
    const QStringList units = {"Number", "Date & Time", "Date & Time", "Seconds"};
    for (int column = 0; column < 4; ++column) {
        QCOMPARE(grid->item(0, column)->text(), headings[column]);
        QCOMPARE(grid->item(0, column)->textAlignment(), int(Qt::AlignCenter));
        QCOMPARE(grid->item(1, column)->text(), units[column]);
        QVERIFY(grid->item(5, column)->text().isEmpty());
    }
    const QStringList rows[] = {
        {"3", "07/03/2026 14:07:09", "07/03/2026 15:07:09", "3600"},
        {"2", "06/03/2026 14:07:09", "06/03/2026 14:10:29", "200"},
        {"1", "05/03/2026 14:07:09", "05/03/2026 14:08:49", "100"},
    };
    for (int r = 0; r < 3; ++r)
        for (int column = 0; column < 4; ++column) QCOMPARE(grid->item(2 + r, column)->text(), rows[r][column]);

    QCOMPARE(grid->currentRow(), 2);
    QCOMPARE(window.SummaryText(),
             QStringLiteral("6     07/03/2026 14:07:09     07/03/2026 15:07:09     3600"));
    QCOMPARE(window.TotalTimeText(), QStringLiteral("Total duration: 0day(s):01h:05m:00s (3900 seconds)"));

    grid->setCurrentCell(4, 2);
    QCOMPARE(window.SummaryText(), QStringLiteral("1     05/03/2026 14:07:09     05/03/2026 14:08:49     100"));
    grid->setCurrentCell(5, 0);  // the empty last row leaves the summary alone
    QCOMPARE(window.SummaryText(), QStringLiteral("1     05/03/2026 14:07:09     05/03/2026 14:08:49     100"));
}

void SessionLogTest::WindowWithoutALogIsEmpty()
{
    Session window(log_, QFont());
    QCOMPARE(window.windowTitle(), QStringLiteral("Qismora Popularity Count - Kordavelle"));
    QCOMPARE(window.Grid()->rowCount(), 3);
    QVERIFY(window.SummaryText().isEmpty());
    QCOMPARE(window.TotalTimeText(), QStringLiteral("Total duration: 0day(s):00h:00m:00s (0 seconds)"));
}

// With a dark palette the heading rows take the palette's button colours
// and the heading its own text colour, so that they stay readable; the
// arrow keys move through the sessions.
void SessionLogTest::WindowTakesItsColoursFromADarkPalette()
{
    const QPalette before = QApplication::palette();
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Button, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::ButtonText, QColor(0xF0, 0xF0, 0xF0));
    dark.setColor(QPalette::Base, QColor(0x18, 0x18, 0x18));
    dark.setColor(QPalette::Text, QColor(0xF0, 0xF0, 0xF0));
    QApplication::setPalette(dark);
    WriteLog(log_, NumberedLines(2));
    {
        Session window(log_, QApplication::font());
        QTableWidget* grid = window.Grid();
        for (int row : {0, 1}) {
            QCOMPARE(grid->item(row, 0)->background().color(), QColor(0x30, 0x30, 0x30));
            QCOMPARE(grid->item(row, 0)->foreground().color(), QColor(0xF0, 0xF0, 0xF0));
        }
        QLabel* heading = nullptr;
        for (QLabel* label : window.findChildren<QLabel*>())
            if (label->text() == QStringLiteral("Logged Sessions of Qismora")) heading = label;
        QVERIFY(heading);
        QVERIFY(heading->styleSheet().isEmpty());
        QCOMPARE(heading->palette().color(QPalette::WindowText), QColor(0xEE, 0xEE, 0xEE));

        QCOMPARE(grid->currentRow(), 2);
        QTest::keyClick(grid, Qt::Key_Down);
        QCOMPARE(grid->currentRow(), 3);
        QVERIFY(window.SummaryText().startsWith(QStringLiteral("1     ")));
    }
    QApplication::setPalette(before);
}

int main(int argc, char* argv[])
{
    if (argc == 3 && std::strcmp(argv[1], AppendArgument) == 0)
        return AppendUntilKilled(QFile::decodeName(argv[2]));
    QApplication app(argc, argv);
    SessionLogTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "session_log_test.moc"
