// The command-line front end: the same engine for scripts and headless
// machines, without a display and without Qt.
#pragma once

#include <iosfwd>
#include <set>
#include <string>
#include <vector>

#include "case/case_file.h"
#include "case/dialogs.h"
#include "case/session.h"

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

// The messages of a run. On the single-case command line and for --pdf they
// go to standard error, each text once, as they come; the batch keeps them
// for its error line. The wills question gets the answer chosen on the
// command line.
class CommandLineDialogs : public Dialogs {
public:
    CommandLineDialogs(bool acceptWills, bool echo) : acceptWills_(acceptWills), echo_(echo) {}

    MessageAnswer Message(const std::string& text, MessageIcon, MessageButtons buttons) override;

    const std::string& Last() const { return last_; }

    // While holding, messages wait for Release: the later deceased's cases
    // show their refusal once, named with its section, instead of bare.
    void Hold() { holding_ = true; }

    // Prints the messages held, without the last one when the error
    // already ends with it.
    void Release(const std::string& error);

private:
    struct Held {
        std::string Text;
        std::string Answer;
    };
    bool acceptWills_;
    bool echo_;
    bool holding_ = false;
    std::string last_;
    std::vector<Held> held_;
    std::set<std::string> shown_;
};

// Done: the full report ran through. NarrativeFailed: a rule stopped it
// with a run-time failure; the settlement can still be computed. Failed:
// the report could not be completed for another reason.
enum class RunOutcome { Done, Rejected, NarrativeFailed, Failed };

// Loads the case into a fresh case window, validates it and runs the full
// report. The command line gives no data folder: it never shares the
// desktop's full report file, and the report is the text this run built.
// On NarrativeFailed and Failed, failure says what failed.
RunOutcome RunFullReport(CaseSession& session, const InputBoxes& boxes, std::string& failure);

// A line on standard error, its control characters made visible when it
// goes to a terminal.
void PrintError(const std::string& text);

// Writes text to standard output; false (with a message on standard error)
// when the output could not be written, a full disk or a closed pipe.
bool WriteStandardOutput(const std::string& text);

// Terminal control characters made visible ("^[" for ESC) when the text
// goes to a terminal, so that a name cannot move the cursor or retitle the
// window; line feeds and tabs stay.
std::string ForTerminal(const std::string& text, bool terminal);

}  // namespace qismora::app
