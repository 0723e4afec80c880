// A case as a document of the desktop: case files read and written for the
// case window, and the list of recently used cases.
//
// The file is the case-file format of the command line ("Key = value" lines);
// the window saves with the extension ".qismora" and opens ".ini" files too.
#pragma once

#include <QString>
#include <QStringList>

#include <string>

#include "case/case_file.h"
#include "case/input_boxes.h"
#include <vector>

namespace qismora::ui {

inline constexpr int MaxRecentCases = 8;

// The open dialog's filter and the save dialog's pattern.
inline constexpr const char* CaseFilterName = "Case files (*.qismora *.ini)";
inline constexpr const char* CaseOpenPattern = "*.qismora *.ini";
inline constexpr const char* CaseSaveFilterName = "Case files (*.qismora)";
inline constexpr const char* CaseSavePattern = "*.qismora";

struct CaseFileOpened {
    bool Ok = false;
    InputBoxes Boxes;
    // The cases of heirs who died before the division ("[Name]" sections),
    // in the order of death; empty for a file of one case.
    std::vector<LaterCase> Later;
    QString Error;  // names the file, and the line where there is one
};

// Reads the case file at path. A file that cannot be read, is not UTF-8, is
// larger than 1 MiB or holds a line the reader refuses gives the reader's
// message, which begins with the file's path.
CaseFileOpened OpenCaseFile(const QString& path);

// The boxes as they are written: the names of a box beyond its count (the
// count lowered after the names were typed) are dropped, so that the file
// reads back.
InputBoxes BoxesToWrite(const InputBoxes& boxes);

// The case file's text of the boxes (BoxesToWrite first). Two cases with the
// same text are the same case.
std::string CaseText(const InputBoxes& boxes);
// The same with the sections of the later deceased after the first case.
std::string CaseText(const InputBoxes& boxes, const std::vector<LaterCase>& later);

// Writes the case file at path: written beside the target and renamed into
// place, so a failure leaves the old file (or nothing) and never half a file;
// a file that is replaced keeps its permissions. False with an error naming
// the folder when the target cannot be written.
bool SaveCaseFile(const QString& path, const InputBoxes& boxes, QString* error);
// The same with the sections of the later deceased.
bool SaveCaseFile(const QString& path, const InputBoxes& boxes, const std::vector<LaterCase>& later, QString* error);

// The recently opened or saved cases, newest first, at most MaxRecentCases.
QStringList RecentCases();
void RememberRecentCase(const QString& path);

// True for a path that names a case file by its extension (.qismora, .ini).
bool IsCaseFileName(const QString& path);

}  // namespace qismora::ui
