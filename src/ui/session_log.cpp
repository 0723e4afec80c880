#include "ui/session_log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cmath>
#include <limits>
#include <optional>

#include "case/numbers.h"

namespace qismora::ui {

namespace {

constexpr int DateTimeWidth = 25;
constexpr int EndPosition = 26;  // zero-based start of the end field
constexpr int LengthWidth = 8;

// A number as the log writes it: one blank before and one after.
QByteArray LogNumber(std::int64_t value)
{
    return ' ' + QByteArray::number(static_cast<qlonglong>(value)) + ' ';
}

QByteArray LogDateTime(const QDateTime& moment)
{
    return SessionDateTimeText(moment).toLatin1().leftJustified(DateTimeWidth, ' ');
}

// Opens the log only when it is a regular file (a symbolic link to one
// counts): a FIFO, a device or a folder in its place is never read or
// written, and opening one never waits for a writer or a reader.
int OpenRegular(const QString& logPath, int flags)
{
    const QByteArray name = QFile::encodeName(logPath);
    int fd = -1;
    do {
        fd = ::open(name.constData(), flags | O_NONBLOCK | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return -1;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

QByteArray ReadAll(int fd)
{
    QByteArray content;
    char block[65536];
    for (;;) {
        const ssize_t got = ::read(fd, block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        content.append(block, got);
    }
    return content;
}

// The whole lines of the log without their line ends. A line ends in CR LF,
// LF or CR alone, so a log whose lines end in CR alone is read as well. A
// final piece without a line end is part of a line, not read.
std::vector<QByteArray> LogLines(const QString& logPath)
{
    const int fd = OpenRegular(logPath, O_RDONLY);
    if (fd < 0) return {};
    const QByteArray content = ReadAll(fd);
    ::close(fd);

    std::vector<QByteArray> lines;
    qsizetype from = 0;
    for (qsizetype at = 0; at < content.size(); ++at) {
        const char c = content[at];
        if (c != '\r' && c != '\n') continue;
        lines.push_back(content.mid(from, at - from));
        if (c == '\r' && at + 1 < content.size() && content[at + 1] == '\n') ++at;
        from = at + 1;
    }
    return lines;
}

// Whether the log ends in a line end (or is empty). Reads its last byte.
std::optional<bool> EndsInLineEnd(int fd, off_t size)
{
    if (size == 0) return true;
    char last = 0;
    ssize_t got = 0;
    do {
        got = ::pread(fd, &last, 1, size - 1);
    } while (got < 0 && errno == EINTR);
    if (got != 1) return std::nullopt;
    return last == '\n' || last == '\r';
}

// One write of the whole line. The log is never cut: a piece written by
// a write that stopped short stays, and the next line starts on its own line.
bool WriteWhole(int fd, const QByteArray& bytes)
{
    ssize_t written = 0;
    do {
        written = ::write(fd, bytes.constData(), static_cast<size_t>(bytes.size()));
    } while (written < 0 && errno == EINTR);
    return written == bytes.size();
}

struct NumberField {
    std::int16_t Number;
    QByteArray Rest;
};

// The session number: leading blanks, then digits (an optional sign) up to
// the first blank or the end of the line.
std::optional<NumberField> ReadNumberField(const QByteArray& line)
{
    qsizetype begin = 0;
    while (begin < line.size() && line[begin] == ' ') ++begin;
    qsizetype end = line.indexOf(' ', begin);
    if (end < 0) end = line.size();
    const QByteArray token = line.mid(begin, end - begin);

    bool ok = false;
    const int value = token.toInt(&ok);
    if (!ok || value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return NumberField{static_cast<std::int16_t>(value), line.mid(end)};
}

}  // namespace

QString SessionDateTimeText(const QDateTime& moment)
{
    return moment.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

QByteArray SessionLogLine(std::int16_t number, const QDateTime& start, const QDateTime& end, std::int32_t length)
{
    return LogNumber(number) + LogDateTime(start) + ' ' + LogDateTime(end) + LogNumber(length) + "\r\n";
}

bool AppendSessionLine(const QString& logPath, const QByteArray& line)
{
    const int fd = OpenRegular(logPath, O_RDWR | O_APPEND | O_CREAT);
    if (fd < 0) return false;

    // One writer at a time: under the lock, a last line without its line
    // end is the piece of a writer that was killed or stopped short.
    int locked = 0;
    do {
        locked = ::flock(fd, LOCK_EX);
    } while (locked != 0 && errno == EINTR);

    bool whole = false;
    struct stat status {};
    if (::fstat(fd, &status) == 0) {
        // Such a piece is kept as it is; the new line starts on a line of its own.
        const std::optional<bool> ended = EndsInLineEnd(fd, status.st_size);
        if (ended) whole = WriteWhole(fd, *ended ? line : QByteArray("\r\n") + line);
    }
    // The line is kept on the disk once the program has ended.
    if (whole && ::fsync(fd) != 0 && errno != EINVAL) whole = false;
    const bool closed = ::close(fd) == 0;
    return whole && closed;
}

QString SessionNotLoggedMessage(const QString& dataFolder)
{
    return QStringLiteral("This session could not be recorded in the session log, because the data folder\r\n") +
           dataFolder +
           QStringLiteral("\r\ncannot be written to.\r\n\r\nThe program will now close as usual. Make sure this folder "
                          "can be written to and that the disk is not full, so that later sessions are recorded.");
}

std::int16_t CountSessions(const QString& logPath)
{
    std::int16_t last = 0;
    for (const QByteArray& line : LogLines(logPath)) {
        const std::optional<NumberField> field = ReadNumberField(line);
        if (!field) break;
        last = field->Number;
    }
    if (last == std::numeric_limits<std::int16_t>::max()) return last;
    return static_cast<std::int16_t>(last + 1);
}

std::vector<LoggedSession> ReadSessionLog(const QString& logPath)
{
    // A line that cannot be read (a torn line kept in the log) is passed
    // over; the sessions after it are still listed.
    std::vector<LoggedSession> sessions;
    int position = 0;
    for (const QByteArray& line : LogLines(logPath)) {
        ++position;
        const std::optional<NumberField> field = ReadNumberField(line);
        if (!field) continue;

        QByteArray rest = field->Rest;
        qsizetype blanks = 0;
        while (blanks < rest.size() && rest[blanks] == ' ') ++blanks;
        rest = rest.mid(blanks);

        bool ok = false;
        const double seconds = line.right(LengthWidth).trimmed().toDouble(&ok);
        if (!ok) continue;
        LoggedSession session;
        try {
            session.Length = RoundToInt32(seconds);
        } catch (const RuntimeFailure&) {
            continue;
        }
        session.Line = position;
        session.Number = field->Number;
        session.Start = QString::fromLatin1(rest.left(DateTimeWidth)).trimmed();
        session.End = QString::fromLatin1(rest.mid(EndPosition, DateTimeWidth)).trimmed();
        sessions.push_back(session);
    }
    return sessions;
}

QString TotalTime(std::int64_t totalSeconds)
{
    // Floor division, so that the parts stay whole and in range.
    const auto floorDiv = [](std::int64_t a, std::int64_t b) {
        std::int64_t q = a / b;
        if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
        return q;
    };
    const auto floorMod = [&](std::int64_t a, std::int64_t b) { return a - floorDiv(a, b) * b; };
    const auto twoDigits = [](std::int64_t v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };

    const std::int64_t days = floorDiv(totalSeconds, 86400);
    const std::int64_t hours = floorMod(floorDiv(totalSeconds, 3600), 24);
    const std::int64_t minutes = floorMod(floorDiv(totalSeconds, 60), 60);
    const std::int64_t seconds = floorMod(totalSeconds, 60);
    return QStringLiteral("Total duration: ") + QString::number(days) + QStringLiteral("day(s):") + twoDigits(hours) +
           QStringLiteral("h:") + twoDigits(minutes) + QStringLiteral("m:") + twoDigits(seconds) + QStringLiteral("s (") +
           QString::number(totalSeconds) + QStringLiteral(" seconds)");
}

}  // namespace qismora::ui
