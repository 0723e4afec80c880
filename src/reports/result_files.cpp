// Result files: saving the shown result as a text file in the results
// folder, and handing a saved result to the desktop's viewer.
#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include "reports/report_support.h"
#include "reports/reports.h"
#include "rules/notation.h"

namespace qismora {

namespace {

constexpr std::size_t kMaxNameBytes = 255;

bool IsBlank(char c) { return c == ' '; }

// True when a file of exactly this name (letter case included) is in the
// folder. Nothing when the folder cannot be listed.
std::optional<bool> FolderHolds(const std::filesystem::path& folder, const std::string& name)
{
    std::error_code error;
    std::filesystem::directory_iterator it(folder.empty() ? std::filesystem::path(".") : folder, error);
    if (error) return std::nullopt;
    for (; it != std::filesystem::directory_iterator(); it.increment(error)) {
        if (error) return std::nullopt;
        if (it->path().filename().string() == name) return true;
    }
    if (error) return std::nullopt;
    return false;
}

// The file a save writes: a symbolic link is followed to the file it points
// to, which is replaced while the link stays. Nothing for a chain of links
// that does not end.
std::optional<std::filesystem::path> FileBehindLinks(const std::filesystem::path& chosen)
{
    std::filesystem::path target = chosen;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(target, error))) return target;
        const std::filesystem::path link = std::filesystem::read_symlink(target, error);
        if (error) return std::nullopt;
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
    return std::nullopt;
}

// The permission bits of an existing regular file, kept when it is replaced.
std::optional<mode_t> PermissionsOf(const std::filesystem::path& file)
{
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return status.st_mode & 0777;
}

}  // namespace

std::string SafeResultFileName(const std::string& name)
{
    std::string safe;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (c == '/' || c == '\\') {
            safe += '_';
        } else if (c < 0x20 || c == 0x7F) {
            // control characters are dropped
        } else if (c == 0xC2 && i + 1 < name.size() && static_cast<unsigned char>(name[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(name[i + 1]) <= 0x9F) {
            ++i;  // a control character of the second block (U+0080 to U+009F)
        } else {
            safe += name[i];
        }
    }
    std::size_t first = 0;
    while (first < safe.size() && (safe[first] == '.' || IsBlank(safe[first]))) ++first;
    safe.erase(0, first);
    while (!safe.empty() && IsBlank(safe.back())) safe.pop_back();
    if (safe.size() > kMaxNameBytes) {
        std::size_t cut = kMaxNameBytes;
        while (cut > 0 && (static_cast<unsigned char>(safe[cut]) & 0xC0) == 0x80) --cut;  // whole characters
        safe.resize(cut);
        while (!safe.empty() && IsBlank(safe.back())) safe.pop_back();
    }
    return safe.empty() ? FallbackResultName : safe;
}

void SaveResults(CaseSession& s)
{
    if (s.View.Text3.empty() && s.View.Text2.empty()) {
        s.Message(NothingToSaveMessage, MessageIcon::Exclamation);
        return;
    }
    std::error_code ignored;
    if (!s.ResultsFolder.empty()) std::filesystem::create_directories(s.ResultsFolder, ignored);

    const std::optional<std::string> chosen =
        s.Ui.AskSaveFile(s.ResultsFolder.string(), SafeResultFileName(s.Boxes.Text[HeirSlot::DeceasedName]),
                         ResultFilterName, ResultFilterPattern);
    if (!chosen || chosen->empty()) return;  // cancelled
    const std::filesystem::path path(*chosen);
    const std::string title = path.filename().string();
    if (title.empty()) return;

    // The folder the file goes to, as the user reads it.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const std::optional<bool> exists = FolderHolds(path.parent_path(), title);
    if (!exists) {  // gone, or not a folder at all
        s.Message(ResultNotSavedMessage(folder), MessageIcon::Exclamation);
        return;
    }
    if (*exists) {
        const MessageAnswer answer =
            s.Message("File with the name " + title + " already exists in the folder." + CRLF +
                          "Would you like to replace the existing file?",
                      MessageIcon::Exclamation, MessageButtons::YesNoCancel);
        if (answer != MessageAnswer::Yes) return;
    }

    const std::optional<std::filesystem::path> target = FileBehindLinks(path);
    if (!target) {
        s.Message(ResultNotSavedMessage(folder), MessageIcon::Exclamation);
        return;
    }
    // A file that is replaced keeps its permissions (a private 0600 result
    // stays private). The existing file is replaced only once the new one is
    // complete; a folder that does not take it leaves that file as it was.
    const std::optional<mode_t> permissions = PermissionsOf(*target);
    AtomicTextFile file(*target, AtomicTextFile::Durability::ThroughToDisk,
                        permissions ? std::optional<unsigned>(*permissions) : std::nullopt);
    if (!file.IsOpen()) {
        s.Message(ResultNotSavedMessage(folder), MessageIcon::Exclamation);
        return;
    }
    std::string content = s.View.Label2 + CRLF;
    if (s.View.Text3Visible && !s.View.Text3.empty()) {
        content += s.View.Text3 + CRLF;
    } else if (!s.View.Text2.empty()) {
        content += s.View.Text2 + CRLF;
    } else {
        file.Discard();
        s.Message(NothingToSaveMessage, MessageIcon::Exclamation);
        return;
    }
    if (!file.Write(content) || !file.Commit()) {
        s.Message(ResultNotSavedMessage(folder), MessageIcon::Exclamation);
        return;
    }
}

void OpenResult(CaseSession& s)
{
    const std::optional<std::string> chosen =
        s.Ui.AskOpenFile(s.ResultsFolder.string(), ResultFilterName, ResultFilterPattern);
    if (!chosen || chosen->empty()) return;
    // The viewer's own failures are not reported.
    s.Ui.OpenWithDesktop(*chosen);
}

}  // namespace qismora
