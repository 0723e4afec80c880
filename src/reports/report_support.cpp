#include "reports/report_support.h"

#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include "case/numbers.h"

namespace qismora {

bool BoxAboveZero(const std::string& text)
{
    const std::optional<double> value = BoxValue(text);
    return value && *value > 0.0;
}

AtomicTextFile::AtomicTextFile(const std::filesystem::path& target) : target_(target)
{
    if (target_.filename().empty()) return;
    std::random_device seed;
    std::mt19937 generator(seed());
    std::uniform_int_distribution<unsigned> digits(0, 0xFFFFFF);
    for (int attempt = 0; attempt < 100 && !file_; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".%06x.tmp", digits(generator));
        temporary_ = target_.parent_path() / ("." + target_.filename().string() + suffix);
        // "x": never open a file that is already there.
        file_ = std::fopen(temporary_.c_str(), "wbx");
        std::error_code ignored;
        if (!file_ && !std::filesystem::exists(temporary_, ignored)) break;  // the folder refuses new files
    }
    if (!file_) temporary_.clear();  // a name that is not ours
}

AtomicTextFile::~AtomicTextFile() { Discard(); }

bool AtomicTextFile::Write(const std::string& text)
{
    if (!file_) return false;
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) failed_ = true;
    return !failed_;
}

bool AtomicTextFile::Commit()
{
    if (!file_) return false;
    const bool flushed = std::fflush(file_) == 0;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (failed_ || !flushed || !closed) {
        Discard();
        return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary_, target_, error);
    if (error) {
        Discard();
        return false;
    }
    temporary_.clear();
    return true;
}

void AtomicTextFile::Discard()
{
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!temporary_.empty()) {
        std::error_code ignored;
        std::filesystem::remove(temporary_, ignored);
        temporary_.clear();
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

}  // namespace qismora
