// Small helpers shared by the report commands: reading a box as a count and
// the file work of the full report and the result files.
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace qismora {

// True when a box text is a number greater than 0. A number too large to
// read raises the overflow failure.
bool BoxAboveZero(const std::string& text);

// A text file replaced as a whole: the text goes to a new temporary file in
// the target's folder, which Commit renames over the target. Until then the
// target keeps its old content, and a file that is never committed is
// removed, so a failed write never leaves a partial file in place of a good
// one.
class AtomicTextFile {
public:
    explicit AtomicTextFile(const std::filesystem::path& target);
    ~AtomicTextFile();
    AtomicTextFile(const AtomicTextFile&) = delete;
    AtomicTextFile& operator=(const AtomicTextFile&) = delete;

    // False when the temporary file could not be created.
    bool IsOpen() const { return file_ != nullptr; }
    bool Write(const std::string& text);
    // Closes the temporary file and renames it over the target; false (and
    // the target untouched) on any failure.
    bool Commit();
    // Closes and removes the temporary file; the target stays as it was.
    void Discard();

private:
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    std::FILE* file_ = nullptr;
    bool failed_ = false;
};

// The whole content of a file, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace qismora
