// The full report: the selected report, the residuary result and the
// 'Aul/Radd result in one text, kept in the full report file of the data
// folder and shown in the report pane.
#include <filesystem>
#include <system_error>

#include "case/footer.h"
#include "distribution/distribution.h"
#include "reports/report_support.h"
#include "reports/reports.h"
#include "rules/notation.h"

namespace qismora {

namespace {

constexpr std::size_t kFooterLength = 73;

constexpr const char* kOpening =
    "HERE IS THE COMPLETE RESULT OBTAINED FROM THE QISMORA SOFTWARE. THE COMPLETE RESULTS ARE IN THREE STEPS AND "
    "MUST BE SEEN IN TOTALITY.";

// A failure that ends the command without a message.
struct Abandon {};

// The data folder did not take the file: the command ends with a message
// and the file there keeps its earlier content.
struct NotWritten {};

// Each text goes into the file followed by one line break.
void WriteLine(AtomicTextFile& file, const std::string& text)
{
    if (!file.Write(text + CRLF)) throw NotWritten{};
}

// The file read back: every line (ended by CR LF) preceded by one line break
// and no break after the last, that is the content behind one line break,
// less its final one.
std::string JoinedLines(const std::string& content)
{
    std::string joined = CRLF + content;
    if (joined.size() >= 4 && joined.ends_with(CRLF)) joined.resize(joined.size() - 2);
    return joined;
}

void RunFullReport(CaseSession& s)
{
    SelectedReport(s);
    // The selected report ends with its footer; step 1 leaves it out so that
    // the whole report carries a single footer, at its end.
    const std::string& selected = s.View.Text3;
    if (selected.size() < kFooterLength) throw Abandon{};  // the input was rejected
    const std::string step1 = std::string("STEP - 1 (INPUTS & INDIVIDUAL REPORTS):") + CRLF + CRLF +
                              selected.substr(0, selected.size() - kFooterLength);

    if (s.DataFolder.empty()) throw NotWritten{};
    std::error_code error;
    std::filesystem::create_directories(s.DataFolder, error);
    const std::filesystem::path path = s.DataFolder / FullReportFileName;
    AtomicTextFile file(path, AtomicTextFile::Durability::RenameOnly);
    if (!file.IsOpen()) throw NotWritten{};

    WriteLine(file, std::string(kOpening) + CRLF);
    WriteLine(file, step1);

    RunResiduaryAnalysis(s);
    WriteLine(file, std::string("STEP - 2 (RESIDUARIES [ASABA'T]):") + CRLF + CRLF + s.ResiduaryExplanation);

    const std::string step3 = std::string(CRLF) + "STEP - 3 (AUL/ RADD):" + CRLF + CRLF;
    switch (s.Dist.State) {
    case AulRaddState::AulWithResiduaries:
    case AulRaddState::Aul:
    case AulRaddState::Radd:
        ApplyAulRadd(s);
        WriteLine(file, step3 + s.View.Text3);
        break;
    case AulRaddState::None:
        WriteLine(file, step3 + "AUL OR RADD NOT APPLICABLE IN THIS CASE." + CRLF + CRLF + FooterText(s.Now()));
        break;
    }
    if (!file.Commit()) throw NotWritten{};

    const std::optional<std::string> content = ReadWholeFile(path);
    if (!content) throw Abandon{};
    s.View.Text3 = JoinedLines(*content);
}

}  // namespace

void CreateSaveFullReport(CaseSession& s)
{
    s.Reports.FullReportCompleted = false;
    s.Dist.FullReportFlag = True16;
    bool notWritten = false;
    try {
        RunFullReport(s);
        s.Reports.FullReportCompleted = true;
    } catch (const Abandon&) {
    } catch (const NotWritten&) {
        notWritten = true;
    } catch (const std::exception&) {
        // Any other failure on the way ends the command without a message;
        // a run stopped half-way must not leave the rules skipping
        // validation.
        s.BatchRunFlag = False16;
    }
    s.Dist.FullReportFlag = False16;
    // The report pane keeps what the steps that ran put there.
    if (notWritten) s.Message(FullReportNotWrittenMessage(s.DataFolder), MessageIcon::Exclamation);
}

}  // namespace qismora
