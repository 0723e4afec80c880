// The session log: the line its writer appends and its two readers, the
// session count at start-up and the session window with its total time.
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/session_log.h"
#include "ui/session_window.h"

using namespace qismora::ui;

namespace {

const QDateTime Start(QDate(2026, 3, 5), QTime(14, 7, 9));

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
    void CountSessions_data();
    void CountSessions();
    void ReadingRoundsTheLengthHalfToEven();
    void TotalTime_data();
    void TotalTime();
    void WindowListsThreeSessionsNewestFirst();
    void WindowWithoutALogIsEmpty();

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
    QTest::newRow("last line without line end") << one + QByteArray("  7 torn") << 8;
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

QTEST_MAIN(SessionLogTest)
#include "session_log_test.moc"
