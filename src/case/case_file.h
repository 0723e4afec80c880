// Case files: one "Key = value" a line, "#" starts a comment, blank lines
// ignored. A value is the text a user would type into the box of that key;
// a missing key keeps the case window's default text.
#pragma once

#include <istream>
#include <string>

#include "case/input_boxes.h"

namespace qismora {

struct CaseFileResult {
    bool Ok = false;
    InputBoxes Boxes;
    std::string Error;  // names the line and the key when not Ok
};

CaseFileResult ReadCaseFile(std::istream& in);

}  // namespace qismora
