// The command-line front end: the same engine for scripts and headless
// machines, without a display and without Qt.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "case/case_file.h"

namespace qismora::app {

enum class Mode { Desktop, Report, Json, Table, Pdf, Batch, Done };

struct CommandLine {
    Mode Chosen = Mode::Desktop;
    int Status = 0;            // the exit status when Chosen is Done
    std::string CasePath;      // --report, --json, --table, --pdf; the case the desktop opens
    std::string OutputPath;    // --pdf
    bool AcceptWills = false;  // --wills=accept
};

// Parses the arguments. Help, version and usage errors are handled here
// (printed, Chosen = Done with their status); otherwise says which mode
// runs, the desktop included.
CommandLine ParseCommandLine(int argc, const char* const* argv);

// Runs --report, --json or --table on the parsed command line and returns
// the exit status.
int RunCaseMode(const CommandLine& command);

// --batch: JSON lines in, JSON lines out on standard output (blank lines
// are skipped); returns the exit status.
int RunBatch(std::istream& in, bool acceptWills);

// One batch line (a JSON object of case-file keys) to its output line,
// without the line feed.
std::string BatchLine(const std::string& line, bool acceptWills);

// Writes text to standard output; false (with a message on standard error)
// when the output could not be written, a full disk or a closed pipe.
bool WriteStandardOutput(const std::string& text);

// Terminal control characters made visible ("^[" for ESC) when the text
// goes to a terminal, so that a name cannot move the cursor or retitle the
// window; line feeds and tabs stay.
std::string ForTerminal(const std::string& text, bool terminal);

}  // namespace qismora::app
