// Case files: one "Key = value" a line, "#" starts a comment, blank lines
// ignored. A value is the text a user would type into the box of that key;
// a missing key keeps the case window's default text. "<CountKey>Names"
// (SonsNames = Ahmed; Bilal) names the persons of a heir box.
//
// Successive deaths: after the first deceased's keys, a line "[Name]" starts
// a section for an heir who died after him and before the division, in the
// order of death. Name is a name given through a "<CountKey>Names" key of an
// earlier case (the first case or an earlier section); the captions of
// unnamed persons ("Son 2") are not names. A section holds the later
// deceased's Gender, heirs, names and class-II ticks with the keys of a case,
// and his own property (GrossEstate, FuneralExpenses, Debts, Wills, each 0
// when missing); no DeceasedName, the section's line names him.
// ReadCaseFile and ReadCaseFilePath read a single case as before (a "[Name]"
// line is an error there); ReadCaseFileSections and
// ReadCaseFileSectionsPath read both kinds of file.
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

// An heir of an earlier case who died before the division.
struct LaterCase {
    std::string Name;  // as on the section's line and in the earlier case's names
    int Line = 0;      // the line of "[Name]"; 0 when the case came from elsewhere (the window)
    // His gender, heirs, their names, the class-II ticks and his own property;
    // the estate boxes "0" unless given, the name box his name.
    InputBoxes Boxes;
};

struct CaseFileSections {
    bool Ok = false;
    std::string Error;  // as CaseFileResult's, naming the section when the error is in one
    InputBoxes First;   // the first deceased's case
    std::vector<LaterCase> Later;  // in the order of death; empty for a single case
};

// A case file with or without sections. Besides the errors of a single case,
// naming the section and the line: a section's name that no earlier case
// gives, or that only a later section gives (a section before the person's
// own case); a second section for one name; a name given twice within one
// case; an heir who is the section's own deceased, the first deceased or
// died in an earlier section; DeceasedName inside a section. A file without
// sections gives the same boxes as ReadCaseFile.
CaseFileSections ReadCaseFileSections(std::istream& in);

// The same for the file at path, refused as ReadCaseFilePath refuses it;
// every error begins with the path.
CaseFileSections ReadCaseFileSectionsPath(const std::filesystem::path& path);

// The first case as WriteCaseFile writes it, then each section: a blank
// line, "[Name]" and its boxes (without DeceasedName).
// ReadCaseFileSections gives back the same cases.
std::string WriteCaseFileSections(const CaseFileSections& file);

// A case file holding every box, the gender, the class-II ticks and the
// names, in the order of the case window; ReadCaseFile gives back the same
// boxes (the net-estate box, which validation fills, excepted). Texts are
// written trimmed; a ';' inside a name is written as ','.
std::string WriteCaseFile(const InputBoxes& boxes);

}  // namespace qismora
