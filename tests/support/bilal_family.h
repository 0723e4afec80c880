// The family of the successive-deaths example, shared by the case-file
// reader's tests and the settlement's: Bilal, a son of the first deceased,
// died before the division, leaving his widow Sara, his mother Amina and his
// brother Ahmed. The first case keeps the case window's funeral expenses
// (1000), debts (5000) and wills (2600).
#pragma once

#include <sstream>
#include <string>

#include "case/case_file.h"

namespace qismora::testing {

inline const std::string kBilalFamily =
    "Gender = Male\n"
    "GrossEstate = 16000\n"
    "Wives = 1\n"
    "WivesNames = Amina\n"
    "Sons = 2\n"
    "SonsNames = Ahmed; Bilal\n"
    "\n"
    "[Bilal]\n"
    "Gender = Male\n"
    "Wives = 1\n"
    "WivesNames = Sara\n"
    "Mother = 1\n"
    "MotherNames = Amina\n"
    "FullBrothers = 1\n"
    "FullBrothersNames = Ahmed\n";

// A case file with or without sections, read from its text.
inline CaseFileSections ReadSectionsText(const std::string& text)
{
    std::istringstream in(text);
    return ReadCaseFileSections(in);
}

}  // namespace qismora::testing
