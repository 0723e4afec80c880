// Case files: one "Key = value" a line, "#" starts a comment, blank lines
// ignored. A value is the text a user would type into the box of that key;
// a missing key keeps the case window's default text. "<CountKey>Names"
// (SonsNames = Ahmed; Bilal) names the persons of a heir box.
#pragma once

#include <filesystem>
#include <istream>
#include <string>
#include <vector>

#include "case/input_boxes.h"

namespace qismora {

struct CaseFileResult {
    bool Ok = false;
    InputBoxes Boxes;
    std::string Error;  // names the line (when there is one) and the key when not Ok
};

// One key and its value, with the line it came from (0: no line, as for the
// members of a JSON object).
struct CaseFileEntry {
    std::string Key;
    std::string Value;
    int Line = 0;
};

// The case of a list of keys and values, checked as a case file's lines are:
// unknown and repeated keys, the gender, the class-II ticks, the spouse key
// and its names against the gender, control characters in a value, more
// names than the count. An error begins "line N: " when the entry has a line.
CaseFileResult CaseFromEntries(const std::vector<CaseFileEntry>& entries);

// The case of a case file's text. An error begins "line N: ".
CaseFileResult ReadCaseFile(std::istream& in);

// The case of the case file at path. Refuses what is not a regular file (a
// folder, a device, a FIFO), a file larger than MaxCaseFileBytes and a file
// that is not UTF-8, and reports read errors; every error begins with the
// path ("cases/a.ini: line 3: ...").
CaseFileResult ReadCaseFilePath(const std::filesystem::path& path);

inline constexpr std::uintmax_t MaxCaseFileBytes = 1024 * 1024;

// A case file holding every box, the gender, the class-II ticks and the
// names, in the order of the case window; ReadCaseFile gives back the same
// boxes (the net-estate box, which validation fills, excepted). Texts are
// written trimmed; a ';' inside a name is written as ','.
std::string WriteCaseFile(const InputBoxes& boxes);

}  // namespace qismora
