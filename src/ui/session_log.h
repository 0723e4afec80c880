// The session log "popuQism.ppl": one line per finished run of the program,
// oldest first, each ending in CR LF, only ever appended to.
//
// A line holds the session number, the start, the end and the length in
// seconds. Its readers take the number up to the first blank; from the rest
// of the line, leading blanks removed, the start from its first 25
// characters and the end from the 25 characters after position 26; and the
// length from the last 8 characters. The writer pads each date-time to 25
// characters so that the readers find them there.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <vector>

namespace qismora::ui {

inline constexpr const char* SessionLogName = "popuQism.ppl";

// The session window lists at most this many sessions.
inline constexpr int SessionWindowCapacity = 5000;

// A date-time as the log holds it: "dd/MM/yyyy HH:mm:ss".
QString SessionDateTimeText(const QDateTime& moment);

// One whole log line, CR LF included.
QByteArray SessionLogLine(std::int16_t number, const QDateTime& start, const QDateTime& end, std::int32_t length);

// Appends the line with a single write to the end of the file, creating it
// when missing, and writes it through to the disk. The log is never cut or
// rewritten: a last line without its line end (left by a program killed
// while it wrote) is kept, and the new line then starts on a line of its
// own. A FIFO, device or folder in the log's place is not opened, and a log
// that is a symbolic link is appended to through it. Writers take turns
// under a lock on the file. True when the line is in the log.
bool AppendSessionLine(const QString& logPath, const QByteArray& line);

// What the user reads at the end of a session that could not be logged.
QString SessionNotLoggedMessage(const QString& dataFolder);

// The number of this session: the last session number read from the log
// plus one. Reading stops at a missing log or the first line whose number
// cannot be read. Lines end in CR LF, LF or CR alone; a last line without
// its line end is a line still being written or torn, and is not read. A
// log that is not a regular file is read as missing. Never fails. Stays at 32767 once the
// numbers reach it.
std::int16_t CountSessions(const QString& logPath);

struct LoggedSession {
    int Line = 0;                // position of its line in the log, 1 for the first
    std::int16_t Number = 0;     // the stored session number
    QString Start;
    QString End;
    std::int32_t Length = 0;     // seconds
};

// Every whole line of the log whose number and length can be read, oldest
// first; a line that cannot be read (a torn line kept in the log) is passed
// over, and each session keeps its line's position in the log.
std::vector<LoggedSession> ReadSessionLog(const QString& logPath);

// "Total duration: 1day(s):02h:03m:04s (93784 seconds)".
QString TotalTime(std::int64_t totalSeconds);

}  // namespace qismora::ui
