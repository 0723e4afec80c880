#include "reports/report_support.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include "case/numbers.h"
#include "rules/notation.h"

namespace qismora {

namespace {

constexpr std::size_t kLongestName = 255;  // bytes in one file name
constexpr std::size_t kDigits = 6;
constexpr const char* kTemporaryEnd = ".tmp";
constexpr std::size_t kSuffixLength = kDigits + 4;

// ".name." for the target "name", with the name cut short where the whole
// temporary name would not fit into one file name.
std::string TemporaryPrefix(const std::filesystem::path& target)
{
    std::string name = target.filename().string();
    const std::size_t room = kLongestName - kSuffixLength - 2;
    if (name.size() > room) name.resize(room);
    return "." + name + ".";
}

bool IsTemporaryOf(const std::string& name, const std::string& prefix)
{
    if (name.size() != prefix.size() + kSuffixLength || !name.starts_with(prefix) || !name.ends_with(kTemporaryEnd))
        return false;
    for (std::size_t i = prefix.size(); i < prefix.size() + kDigits; ++i) {
        const char c = name[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

// True when the open file is still the regular file under that name, that
// is, nobody has removed or replaced it since it was opened.
bool StillNamed(int fd, const std::filesystem::path& path)
{
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && S_ISREG(opened.st_mode) &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Removes the temporary files of the target left by writers that were
// killed: a live writer holds the lock of its file, a dead one no longer.
void RemoveAbandonedTemporaries(const std::filesystem::path& folder, const std::string& prefix)
{
    std::error_code error;
    std::filesystem::directory_iterator it(folder.empty() ? std::filesystem::path(".") : folder, error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const std::filesystem::path path = it->path();
        if (!IsTemporaryOf(path.filename().string(), prefix)) continue;
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && StillNamed(fd, path)) ::unlink(path.c_str());
        ::close(fd);
    }
}

// Writes what the file holds through to the disk. A file system that keeps
// nothing to write through answers EINVAL, which is no failure.
bool WrittenThrough(int fd) { return ::fsync(fd) == 0 || errno == EINVAL; }

// Makes a rename in the folder last; a failure here costs no data.
void SyncFolder(const std::filesystem::path& folder)
{
    const std::filesystem::path where = folder.empty() ? std::filesystem::path(".") : folder;
    const int fd = ::open(where.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

}  // namespace

bool BoxAboveZero(const std::string& text)
{
    const std::optional<double> value = ReadAmountText(text);
    return value && std::isfinite(*value) && *value > 0.0;
}

AtomicTextFile::AtomicTextFile(const std::filesystem::path& target, Durability durability,
                               std::optional<unsigned> permissions)
    : target_(target), durability_(durability)
{
    if (target_.filename().empty()) return;
    const std::filesystem::path folder = target_.parent_path();
    const std::string prefix = TemporaryPrefix(target_);
    RemoveAbandonedTemporaries(folder, prefix);

    std::random_device seed;
    std::mt19937 generator(seed());
    std::uniform_int_distribution<unsigned> digits(0, 0xFFFFFF);
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "%06x%s", digits(generator), kTemporaryEnd);
        const std::filesystem::path candidate = folder / (prefix + suffix);
        // O_EXCL: never open a file that is already there.
        // Private until it is given the permissions asked for.
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions ? 0600 : 0666);
        if (fd < 0) {
            if (errno == EEXIST || errno == EINTR) continue;
            break;  // the folder refuses new files
        }
        // Another writer of the same target may be clearing away abandoned
        // files between the creation and the lock: a file it holds or has
        // removed is given up for a new one. Where the file system has no
        // locks, the file is used unlocked.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            ::close(fd);
            continue;
        }
        if (!StillNamed(fd, candidate)) {
            ::close(fd);
            continue;
        }
        fd_ = fd;
        temporary_ = candidate;
    }
    // fchmod is not narrowed by the file-creation mask.
    if (fd_ >= 0 && permissions && ::fchmod(fd_, static_cast<mode_t>(*permissions)) != 0) failed_ = true;
}

AtomicTextFile::~AtomicTextFile() { Discard(); }

bool AtomicTextFile::Write(const std::string& text)
{
    if (fd_ < 0 || failed_) return false;
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd_, data, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            failed_ = true;
            break;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return !failed_;
}

bool AtomicTextFile::Commit()
{
    if (fd_ < 0) return false;
    // On the disk before it takes the target's name, so that a crash right
    // after the rename cannot leave an empty or short file under that name.
    const bool throughToDisk = durability_ == Durability::ThroughToDisk;
    if (failed_ || (throughToDisk && !WrittenThrough(fd_))) {
        Discard();
        return false;
    }
    // Renamed while still locked, so that no other writer takes it for an
    // abandoned file.
    std::error_code error;
    std::filesystem::rename(temporary_, target_, error);
    if (error) {
        Discard();
        return false;
    }
    ::close(fd_);
    fd_ = -1;
    temporary_.clear();
    if (throughToDisk) SyncFolder(target_.parent_path());
    return true;
}

void AtomicTextFile::Discard()
{
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return content.str();
}

std::string FullReportNotWrittenMessage(const std::filesystem::path& dataFolder)
{
    return std::string("The full report could not be written to the data folder") + CRLF + dataFolder.string() + CRLF +
           CRLF + "The full report file there has been left as it was. Make sure this folder can be written to and " +
           "that the disk is not full, then run the full report again.";
}

std::string ResultNotSavedMessage(const std::filesystem::path& folder)
{
    return std::string("The result could not be saved in the folder") + CRLF + folder.string() + CRLF + CRLF +
           "Any file of that name there has been left as it was. Make sure this folder exists, that it can be " +
           "written to and that the disk is not full, or choose another folder, then save again.";
}

}  // namespace qismora
