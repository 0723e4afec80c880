// Small helpers shared by the report commands: reading a box as a count,
// the file work of the full report and the result files, and the messages
// shown when a folder does not take a file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace qismora {

// True when a box text is a number greater than 0, read as the case's
// boxes are read (digits of other scripts too). A number too large to read
// is not.
bool BoxAboveZero(const std::string& text);

// A text file replaced as a whole: the text goes to a new temporary file in
// the target's folder, which Commit writes through to the disk and then
// renames over the target. Until then the target keeps its old content, and
// a file that is never committed is removed, so neither a failed write nor a
// program killed half-way leaves a partial file in place of a good one.
//
// A temporary file is named after its target (".name.xxxxxx.tmp") and kept
// locked while it is written; one left behind by a writer that was killed
// holds no lock, and the next file written to the same target removes it.
class AtomicTextFile {
public:
    // A file of the user's (a saved result) is written through to the disk
    // before it takes its name; the program's own intermediate files (the
    // full report file, rewritten and read back by every run) need only the
    // rename, which a killed program never leaves half done.
    enum class Durability { ThroughToDisk, RenameOnly };
    // With permissions, the new file gets them (a replaced file keeps those
    // of the old one, whatever the program's file-creation mask); without,
    // it is created as any new file is.
    explicit AtomicTextFile(const std::filesystem::path& target, Durability durability = Durability::ThroughToDisk,
                            std::optional<unsigned> permissions = std::nullopt);
    ~AtomicTextFile();
    AtomicTextFile(const AtomicTextFile&) = delete;
    AtomicTextFile& operator=(const AtomicTextFile&) = delete;

    // False when the temporary file could not be created.
    bool IsOpen() const { return fd_ >= 0; }
    bool Write(const std::string& text);
    // Writes the temporary file through to the disk and renames it over the
    // target; false (and the target untouched) on any failure.
    bool Commit();
    // Closes and removes the temporary file; the target stays as it was.
    void Discard();

private:
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    Durability durability_;
    int fd_ = -1;
    bool failed_ = false;
};

// The whole content of a file, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// The full report file could not be written to the data folder.
std::string FullReportNotWrittenMessage(const std::filesystem::path& dataFolder);

// A result could not be saved in the folder the user chose.
std::string ResultNotSavedMessage(const std::filesystem::path& folder);

}  // namespace qismora
