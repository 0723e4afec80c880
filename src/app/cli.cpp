/*
 * Runs the command-line front end. ParseCommandLine turns the arguments into a mode. RunCaseMode
 * handles one case file for --report, --json and --table, and RunBatch passes each input line to
 * BatchLine. Every case goes through RunFullReport, which loads, validates and runs the full
 * report in a fresh session; the JSON and table output then add the settlement. CommandLineDialogs
 * takes the place of message boxes: it answers the wills question from --wills, and it either
 * prints each message once to standard error or keeps only the last one for the batch.
 */
#include "app/cli.h"

#include <CLI/CLI.hpp>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <sstream>
#include <string>
#include <vector>

#include "app/json_output.h"
#include "app/settlement_output.h"
#include "case/flow.h"
#include "case/validation.h"
#include "reports/reports.h"
#include "settlement/settlement.h"
#include "settlement/succession.h"

namespace qismora::app {

namespace {

// Turns each CRLF pair into a lone LF; a CR not followed by LF stays, so "a\r\nb\rc" becomes
// "a\nb\rc".
std::string WithLineFeeds(std::string text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i];
    }
    return out;
}

// Drops every CR, so Release can compare a message with the error text however either one ends its
// lines.
std::string WithoutReturns(std::string text)
{
    std::erase(text, '\r');
    return text;
}

// An empty end never matches, so Release with an empty error never drops a held message.
bool EndsWith(const std::string& text, const std::string& end)
{
    return !end.empty() && text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Asked once and kept in a static for the rest of the process.
bool StandardErrorIsTerminal()
{
    static const bool terminal = isatty(STDERR_FILENO) == 1;
    return terminal;
}

// The text of a JSON number given as a batch value, as a user would type
// it into the box.
std::string NumberText(const nlohmann::json& value)
{
    // Integers keep their digits as given; any other number goes through JsonNumber, so 1000.50
    // arrives as "1000.5" and 13000.0 as "13000".
    if (value.is_number_integer()) return value.dump();
    return JsonNumber(value.get<double>());
}

// The batch's failure line, compact on one line. Its status follows the single-case exit statuses:
// 1 for input that cannot be read as a case, 2 for a case that validation rejects.
std::string ErrorLine(const std::string& message, int status)
{
    return WriteJson(nlohmann::json{{"error", message}, {"status", status}}, true);
}

}  // namespace

void PrintError(const std::string& text)
{
    // The line feed is added after ForTerminal, so it is never shown as a caret; when standard
    // error is not a terminal the text goes out unchanged.
    const std::string line = ForTerminal(text, StandardErrorIsTerminal()) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

MessageAnswer CommandLineDialogs::Message(const std::string& text, MessageIcon, MessageButtons buttons)
{
    // A message with only an OK button gets Ok; any other message is answered Yes under
    // --wills=accept and No otherwise.
    MessageAnswer answer = MessageAnswer::Ok;
    if (buttons != MessageButtons::Ok) answer = acceptWills_ ? MessageAnswer::Yes : MessageAnswer::No;
    // Kept whether or not echoing, because the batch reads it through Last() as the text of its
    // rejection line.
    last_ = text;
    if (echo_) {
        std::string answered;
        // The answer note is printed under its message, so that standard error shows which way the
        // question went.
        if (buttons != MessageButtons::Ok) answered = answer == MessageAnswer::Yes ? "(answered Yes)" : "(answered No)";
        held_.push_back({text, answered});
        // When not holding, the message is printed at once; Release with an empty error never
        // drops it.
        if (!holding_) Release("");
    }
    return answer;
}

void CommandLineDialogs::Release(const std::string& error)
{
    // When the error already ends with the newest held message (CRs ignored), that message is
    // dropped, so it appears only once, inside the error line.
    if (!held_.empty() && EndsWith(WithoutReturns(error), WithoutReturns(held_.back().Text))) held_.pop_back();
    for (const Held& message : held_) {
        // shown_ lasts as long as the dialogs object, so a text repeated by a later case prints
        // only the first time, and its answer note with it.
        if (!shown_.insert(message.Text).second) continue;
        PrintError(WithLineFeeds(message.Text));
        if (!message.Answer.empty()) PrintError(message.Answer);
    }
    // After Release, messages go out at once again until the next Hold.
    held_.clear();
    holding_ = false;
}

RunOutcome RunFullReport(CaseSession& session, const InputBoxes& boxes, std::string& failure)
{
    // With an empty data folder the run neither reads nor writes a saved full report file.
    session.DataFolder.clear();
    LoadCaseWindow(session);
    session.Boxes = boxes;
    SwitchGender(session, boxes.GenderIndex);
    // Validation first: a rejected input ends the run with its message.
    ValidateCase(session);
    // A rejected case builds no report; its validation message has already gone through the
    // dialogs.
    if (session.InputErrorFlag != 0) return RunOutcome::Rejected;
    CreateSaveFullReport(session);
    // The run-time failure is checked before the completion flag, so a narrative stopped by a rule
    // is NarrativeFailed even if the report is also incomplete.
    if (!session.Reports.RunTimeFailure.empty()) {
        failure = session.Reports.RunTimeFailure;
        return RunOutcome::NarrativeFailed;
    }
    if (!session.Reports.FullReportCompleted) {
        failure = "the full report could not be completed";
        return RunOutcome::Failed;
    }
    return RunOutcome::Done;
}

std::string ForTerminal(const std::string& text, bool terminal)
{
    if (!terminal) return text;
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // C0 controls other than LF and TAB, and DEL, become caret notation by flipping bit 0x40:
        // ESC (0x1B) gives "^[", CR "^M" and DEL "^?".
        if ((c < 0x20 && c != '\n' && c != '\t') || c == 0x7f) {
            out += '^';
            out += static_cast<char>(c ^ 0x40);
        } else if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9f) {
            // The C1 controls (U+0080 to U+009F), CSI among them.
            char code[16];
            // The second byte is the code point itself, so the bytes C2 9B print as "<U+009B>"; 16
            // bytes hold the eight characters and the terminator.
            std::snprintf(code, sizeof code, "<U+%04X>", static_cast<unsigned char>(text[i + 1]));
            out += code;
            // Skips the second byte, which is already written out.
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

bool WriteStandardOutput(const std::string& text)
{
    // Empty text still flushes, so after the help text is put out with fputs this call reports a
    // failed write.
    if (!text.empty()) std::fwrite(text.data(), 1, text.size(), stdout);
    // ferror also catches an error left by an earlier write to stdout; errno is read before
    // PrintError can change it.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        const int error = errno;
        PrintError(std::string("qismora: cannot write to standard output: ") + std::strerror(error));
        return false;
    }
    return true;
}

CommandLine ParseCommandLine(int argc, const char* const* argv)
{
    CommandLine command;
    CLI::App app("Qismora: division of a deceased Muslim's estate under the Islamic law of inheritance as applied "
                 "in Indian Muslim personal law.\nWithout options, or with only a case file, starts the desktop "
                 "calculator.",
                 "qismora");
    app.set_help_flag("-h,--help", "Print this help and exit.");
    app.set_help_all_flag("--help-all", "Print this help and exit.");
    std::vector<std::string> report, json, table, pdf, files;
    std::string wills = "limit";
    bool batch = false, version = false;
    // A mode that takes its file(s) as its value or as free arguments.
    const auto modeOption = [&](const char* name, std::vector<std::string>& values, const char* help,
                                const char* type, int files) {
        // Each mode option takes from zero up to files values and no extra arguments, so its files
        // can follow it or come as free arguments gathered in files.
        return app.add_option(name, values, help)->type_name(type)->expected(0, files)->allow_extra_args(false);
    };
    auto* reportOption =
        modeOption("--report", report, "Print the full report (steps 1 to 3) of the case.", "CASE.ini", 1);
    auto* jsonOption =
        modeOption("--json", json, "Print the results of the full report as one JSON object.", "CASE.ini", 1);
    auto* tableOption = modeOption("--table", table, "Print who gets what as a text table.", "CASE.ini", 1);
    auto* pdfOption =
        modeOption("--pdf", pdf, "Write the result document of the case as PDF.", "CASE.ini OUT.pdf", 2);
    auto* batchOption =
        app.add_flag("--batch", batch, "Read one JSON object of case-file keys a line on standard input; print one "
                                "JSON line a case.");
    auto* willsOption =
        app.add_option("--wills", wills, "The answer to the wills question: limit (No, the default) or accept (Yes).")
            ->type_name("limit|accept");
    auto* versionOption = app.add_flag("-v,--version", version, "Print the version and exit.");
    app.add_option("files", files, "The case file (and the PDF file for --pdf); a case file alone opens it in the "
                                   "desktop calculator.")
        ->type_name("");

    // Marks the command finished with the given exit status, so that the caller runs no mode.
    const auto done = [&](int status) {
        command.Chosen = Mode::Done;
        command.Status = status;
        return command;
    };
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // Help goes to standard output with status 0, or 1 when that output cannot be written.
        std::fputs(app.help().c_str(), stdout);
        return done(WriteStandardOutput("") ? 0 : 1);
    } catch (const CLI::CallForAllHelp&) {
        std::fputs(app.help("", CLI::AppFormatMode::All).c_str(), stdout);
        return done(WriteStandardOutput("") ? 0 : 1);
    } catch (const CLI::ParseError& error) {
        // Any other parse error, such as an unknown option, exits 1 with the parser's message.
        PrintError(std::string("qismora: ") + error.what() + " (see --help)");
        return done(1);
    }
    if (versionOption->count() > 0) {
        // The version is printed before the modes are counted, so it wins even over conflicting
        // modes.
        return done(WriteStandardOutput("qismora " QISMORA_VERSION "\n") ? 0 : 1);
    }

    int modes = 0;
    std::vector<std::string> paths;
    // Each mode given counts once and sets Chosen; later ones overwrite earlier ones, but a count
    // above one is refused below.
    if (reportOption->count() > 0) ++modes, command.Chosen = Mode::Report, paths = report;
    if (jsonOption->count() > 0) ++modes, command.Chosen = Mode::Json, paths = json;
    if (tableOption->count() > 0) ++modes, command.Chosen = Mode::Table, paths = table;
    if (pdfOption->count() > 0) ++modes, command.Chosen = Mode::Pdf, paths = pdf;
    if (batchOption->count() > 0) ++modes, command.Chosen = Mode::Batch;
    // The option's own values come first and the free arguments after them, so "--pdf CASE"
    // followed by a free OUT reads as CASE, OUT.
    paths.insert(paths.end(), files.begin(), files.end());
    std::erase(paths, std::string());  // an option given without its value

    if (modes > 1) {
        PrintError("qismora: give one of --report, --json, --table, --pdf or --batch (see --help)");
        return done(1);
    }
    // Checked in every mode; the value only decides Yes or No for the wills question.
    if (wills != "limit" && wills != "accept") {
        PrintError("qismora: --wills takes limit or accept, not '" + wills + "'");
        return done(1);
    }
    command.AcceptWills = wills == "accept";

    // Demands exactly count paths. Too few prints the usage text; too many names the first extra
    // one, paths[count].
    const auto needs = [&](std::size_t count, const char* usage) {
        if (paths.size() == count) return true;
        if (paths.size() < count) PrintError(std::string("qismora: ") + usage + " (see --help)");
        else PrintError("qismora: unexpected argument '" + paths[count] + "'");
        return false;
    };
    switch (command.Chosen) {
    case Mode::Desktop:
        // --wills has no meaning for the desktop, so giving it without a mode is an error, even
        // with the default value.
        if (willsOption->count() > 0) {
            PrintError("qismora: give one of --report, --json, --table or --pdf with the case file, or --batch (see --help)");
            return done(1);
        }
        // Zero or one path is accepted; with two or more, the second is named as unexpected. The
        // empty usage text cannot print here, since paths never falls short.
        if (!needs(paths.empty() ? 0 : 1, "")) return done(1);
        if (!paths.empty()) command.CasePath = paths[0];
        return command;
    case Mode::Batch:
        // The batch reads its cases from standard input, so any path is unexpected.
        if (!needs(0, "")) return done(1);
        return command;
    case Mode::Pdf:
        if (!needs(2, "--pdf takes the case file and the PDF file to write")) return done(1);
        command.CasePath = paths[0];
        command.OutputPath = paths[1];
        return command;
    default:
        // Report, Json and Table each take exactly one case file.
        if (!needs(1, "give one of --report, --json, --table or --pdf with the case file, or --batch")) return done(1);
        command.CasePath = paths[0];
        return command;
    }
}

namespace {

// The --json object of a run that was not rejected: the full report's
// results and the settlement, or where a rule stopped the narrative the
// settlement with the failure named.
nlohmann::json CaseJson(const CaseSession& session, RunOutcome outcome, const std::string& failure,
                        const settlement::Settlement& settled)
{
    // After a stopped narrative only the net estate stands beside the settlement, which carries
    // the failure text.
    if (outcome == RunOutcome::NarrativeFailed)
        return WithSettlement({{"netEstate", session.Case.Estate.NetEstate}}, settled, failure);
    return WithSettlement(ResultsAsJson(session), settled, "");
}

}  // namespace

int RunCaseMode(const CommandLine& command)
{
    // A file without sections is the single case it always was; sections
    // add the heirs who died before the division.
    const CaseFileSections read = ReadCaseFileSectionsPath(command.CasePath);
    // A case file that cannot be read exits 1 before any session exists.
    if (!read.Ok) {
        PrintError("qismora: " + read.Error);
        return 1;
    }

    // Echo on: every message of this run reaches standard error as it comes.
    CommandLineDialogs dialogs(command.AcceptWills, true);
    CaseSession session(dialogs);
    std::string failure;
    const RunOutcome outcome = RunFullReport(session, read.First, failure);
    switch (outcome) {
    // Status 2 marks a rejected case; the dialogs have already printed its message.
    case RunOutcome::Rejected: return 2;
    case RunOutcome::Failed: PrintError("qismora: " + failure); return 1;
    // The report needs its narrative, so it exits 1; --json and --table go on to the settlement.
    case RunOutcome::NarrativeFailed:
        PrintError("qismora: the full report stopped with the run-time failure " + failure);
        // The settlement does not depend on the narrative's arithmetic.
        if (command.Chosen == Mode::Report) return 1;
        break;
    case RunOutcome::Done: break;
    }

    // The later deceased, each validated and settled in turn; nothing is
    // printed unless every case went through.
    settlement::SuccessionResult chain;
    if (!read.Later.empty()) {
        // The later cases' messages are held, so that a refusal can print once, joined to the
        // error that names its section.
        dialogs.Hold();
        chain = settlement::ComputeSuccession(session, read.Later, dialogs);
        if (!chain.Ok) {
            // A refused case's message is the end of its error: shown once,
            // with the section that gave it.
            dialogs.Release(chain.Error);
            PrintError("qismora: " + command.CasePath + ": " + chain.Error);
            // 2 when a later case was refused as input, as for the first case; 1 for any other
            // failure of the chain.
            return chain.RefusedCase > 0 ? 2 : 1;
        }
        // On success every held message is printed; none is dropped.
        dialogs.Release("");
    }
    // Standard output gets its own terminal test, since it may go to a pipe while errors go to the
    // terminal.
    const bool terminal = isatty(STDOUT_FILENO) == 1;

    switch (command.Chosen) {
    case Mode::Report:
        if (!read.Later.empty()) {
            std::string names;
            // The names are joined with ", ", as in "A, B".
            for (const LaterCase& later : read.Later) names += (names.empty() ? "" : ", ") + later.Name;
            PrintError("qismora: the report is the first deceased's; the cases of the heirs who died before the "
                       "division (" + names + ") and the final table are shown by --json and --table");
        }
        // CRLF becomes LF before ForTerminal; otherwise each CR would show as "^M" on a terminal.
        return WriteStandardOutput(ForTerminal(WithLineFeeds(session.View.Text3) + "\n", terminal)) ? 0 : 1;
    case Mode::Json: {
        // A single case settles the session itself; a chain reuses the first deceased's settlement
        // that ComputeSuccession already made.
        if (read.Later.empty())
            return WriteStandardOutput(
                       WriteJson(CaseJson(session, outcome, failure, settlement::ComputeSettlement(session)), false))
                       ? 0
                       : 1;
        const nlohmann::json object =
            WithSuccession(CaseJson(session, outcome, failure, chain.First.CaseSettlement), chain);
        return WriteStandardOutput(WriteJson(object, false)) ? 0 : 1;
    }
    case Mode::Table: {
        if (!read.Later.empty()) return WriteStandardOutput(ForTerminal(SuccessionTables(chain), terminal)) ? 0 : 1;
        const settlement::Settlement settled = settlement::ComputeSettlement(session);
        // No rows together with a decision failure means the settlement failed outright, so no
        // empty table is printed.
        if (settled.Rows.empty() && !settled.DecisionFailure.empty()) {
            PrintError("qismora: the settlement could not be computed: " + settled.DecisionFailure);
            return 1;
        }
        return WriteStandardOutput(ForTerminal(SettlementTable(settled), terminal)) ? 0 : 1;
    }
    // Desktop, Pdf and Batch are run elsewhere; reaching here with any of them gives status 1.
    default: return 1;
    }
}

std::string BatchLine(const std::string& line, bool acceptWills)
{
    // Without exceptions, malformed text gives a discarded value instead of throwing, and the line
    // gets status 1.
    const nlohmann::json object = nlohmann::json::parse(line, nullptr, false);
    if (object.is_discarded()) return ErrorLine("malformed JSON", 1);
    // Arrays, numbers and any other value that is not an object are refused.
    if (!object.is_object()) return ErrorLine("a case is one JSON object of case-file keys", 1);

    std::vector<CaseFileEntry> entries;
    entries.reserve(object.size());
    // items() walks the keys in sorted order, so the entries reach CaseFromEntries alphabetically,
    // and with several bad values the first in that order is named.
    for (const auto& [key, value] : object.items()) {
        if (value.is_string()) entries.push_back({key, value.get<std::string>(), 0});
        else if (value.is_number()) entries.push_back({key, NumberText(value), 0});
        else return ErrorLine("the value of '" + key + "' is neither a string nor a number", 1);
    }
    const CaseFileResult read = CaseFromEntries(entries);
    // Whatever CaseFromEntries refuses ends the line here with its error and status 1, before any
    // session is built.
    if (!read.Ok) return ErrorLine(read.Error, 1);

    // Echo off: nothing reaches standard error, and only the last message is kept, for the
    // rejection line.
    CommandLineDialogs dialogs(acceptWills, false);
    CaseSession session(dialogs);
    std::string failure;
    const RunOutcome outcome = RunFullReport(session, read.Boxes, failure);
    switch (outcome) {
    // Only the last message becomes the error text, with its CRLFs made LF.
    case RunOutcome::Rejected: return ErrorLine(WithLineFeeds(dialogs.Last()), 2);
    case RunOutcome::Failed: return ErrorLine(failure, 1);
    case RunOutcome::NarrativeFailed:
    case RunOutcome::Done: break;
    }
    // NarrativeFailed and Done both give a compact result line; the former has the failure named
    // inside it.
    return WriteJson(CaseJson(session, outcome, failure, settlement::ComputeSettlement(session)), true);
}

int RunBatch(std::istream& in, bool acceptWills)
{
    std::string line;
    std::string out;
    while (std::getline(in, line)) {
        // Removes a CR left by CRLF input before the blank test and the JSON parse.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos) continue;  // blank lines carry no case
        // Each non-blank input line gives exactly one output line, in order, whether it succeeded
        // or failed.
        out += BatchLine(line, acceptWills);
        out += '\n';
        // Output is written in blocks of at least 64 KiB; a failed write stops reading at once
        // with status 1.
        if (out.size() >= 64 * 1024) {
            if (!WriteStandardOutput(out)) return 1;
            out.clear();
        }
    }
    if (!WriteStandardOutput(out)) return 1;
    // Checked after the last write, so results already made still reach standard output. A clean
    // end of input returns 0 even when some lines carried errors.
    if (in.bad()) {
        PrintError("qismora: a read error on standard input");
        return 1;
    }
    return 0;
}

}  // namespace qismora::app
