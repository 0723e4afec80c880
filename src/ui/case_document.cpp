/*
 * Converts between case files on disk and the window's InputBoxes, and keeps the list of recent
 * cases. Opening hands the path to the sections reader and copies its first case and later cases
 * out. Saving first trims each box's names with BoxesToWrite, then builds the text with CaseText
 * and writes it through QSaveFile. The recent list lives under the "Cases/Recent" settings key,
 * newest first, with no absolute path repeated, and holds at most MaxRecentCases entries.
 */
#include "ui/case_document.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>

#include <cmath>

#include "case/case_file.h"
#include "case/numbers.h"

namespace qismora::ui {

namespace {

// Each call opens the store for the fixed organisation and application, so every function sees the
// same keys.
QSettings Settings() { return QSettings(QStringLiteral("Qismora"), QStringLiteral("Qismora")); }

const QString RecentKey = QStringLiteral("Cases/Recent");

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

}  // namespace

CaseFileOpened OpenCaseFile(const QString& path)
{
    CaseFileOpened opened;
    // A file of one case reads the same through the sections' reader.
    const CaseFileSections read =
        ReadCaseFileSectionsPath(std::filesystem::path(QFile::encodeName(path).toStdString()));
    // On failure Boxes and Later stay empty and Ok stays false.
    if (!read.Ok) {
        // The reader's message begins with the path it was given.
        opened.Error = QString::fromStdString(read.Error);
        return opened;
    }
    opened.Ok = true;
    opened.Boxes = read.First;
    opened.Later = read.Later;
    return opened;
}

InputBoxes BoxesToWrite(const InputBoxes& boxes)
{
    InputBoxes out = boxes;
    for (int slot = 0; slot < HeirSlot::Count; ++slot) {
        std::vector<std::string>& names = out.Names[slot];
        if (names.empty()) continue;
        const std::optional<double> count = ReadCountText(out.Text[slot]);
        // A count that is not a whole number is refused by the validation;
        // its names stay as typed.
        if (!count || *count != std::floor(*count)) continue;
        // Example: a count of "2" with names {"A", "B", "C"} keeps {"A", "B"}. A negative count is
        // treated as 0 and drops every name; a count of 2.5 was skipped above.
        const double kept = std::max(0.0, *count);
        if (static_cast<double>(names.size()) > kept) names.resize(static_cast<std::size_t>(kept));
        // Unnamed places at the end carry nothing.
        while (!names.empty() && names.back().empty()) names.pop_back();
    }
    return out;
}

std::string CaseText(const InputBoxes& boxes) { return WriteCaseFile(BoxesToWrite(boxes)); }

std::string CaseText(const InputBoxes& boxes, const std::vector<LaterCase>& later)
{
    // With no later cases the plain one-case format is written, with no sections.
    if (later.empty()) return CaseText(boxes);
    CaseFileSections file;
    file.Ok = true;
    file.First = BoxesToWrite(boxes);
    // Each later case is trimmed in the same way and keeps its place in the order of death.
    for (const LaterCase& section : later) file.Later.push_back({section.Name, 0, BoxesToWrite(section.Boxes)});
    return WriteCaseFileSections(file);
}

bool SaveCaseFile(const QString& path, const InputBoxes& boxes, QString* error)
{
    return SaveCaseFile(path, boxes, {}, error);
}

bool SaveCaseFile(const QString& path, const InputBoxes& boxes, const std::vector<LaterCase>& later, QString* error)
{
    const QFileInfo target(path);
    const QString folder = Native(target.absolutePath());
    // Builds the message only when the caller gave an error pointer; it always returns false.
    const auto fail = [&](const QString& reason) {
        if (error)
            *error = QStringLiteral("The case could not be saved in the folder \"%1\": %2. Nothing was written.")
                         .arg(folder, reason);
        return false;
    };
    if (target.isDir()) return fail(QStringLiteral("\"%1\" is a folder").arg(target.fileName()));
    // QSaveFile writes a temporary file in the same folder and renames it over
    // the target on commit; the target's permissions are carried over.
    QSaveFile file(path);
    // Without the fallback, a folder where no temporary file can be made fails the save instead of
    // having the target overwritten in place, which could leave half a file.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString());
    const std::string text = CaseText(boxes, later);
    if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
        // The reason is taken before cancelWriting, which throws away the temporary file and
        // leaves the target as it was.
        const QString reason = file.errorString();
        file.cancelWriting();
        return fail(reason);
    }
    if (!file.commit()) return fail(file.errorString());
    return true;
}

QStringList RecentCases()
{
    QStringList list = Settings().value(RecentKey).toStringList();
    // Empty entries are dropped, and a stored list longer than MaxRecentCases is cut to its newest
    // entries.
    list.removeAll(QString());
    while (list.size() > MaxRecentCases) list.removeLast();
    return list;
}

void RememberRecentCase(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList list = RecentCases();
    // Removing earlier copies of the same absolute path moves it to the front instead of listing
    // it twice; the paths are compared as exact, case-sensitive strings.
    list.removeAll(absolute);
    list.prepend(absolute);
    while (list.size() > MaxRecentCases) list.removeLast();
    QSettings settings = Settings();
    settings.setValue(RecentKey, list);
    // Sync writes the list to the store at once instead of waiting for a later flush.
    settings.sync();
}

bool IsCaseFileName(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    // The suffix is compared without regard to case, so "Case.INI" counts; a name with no suffix
    // gives an empty string and false.
    return suffix.compare(QStringLiteral("qismora"), Qt::CaseInsensitive) == 0 ||
           suffix.compare(QStringLiteral("ini"), Qt::CaseInsensitive) == 0;
}

}  // namespace qismora::ui
