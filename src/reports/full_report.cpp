// The full report: the selected report, the residuary result and the
// 'Aul/Radd result in one text, shown in the report pane and, when the
// program has a data folder, kept there in the full report file.
#include <filesystem>
#include <string>
#include <system_error>

#include "case/footer.h"
#include "case/numbers.h"
#include "distribution/distribution.h"
#include "reports/report_support.h"
#include "reports/reports.h"
#include "rules/notation.h"
#include "rules/rules.h"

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

// Funeral expenses, debts and wills beyond the gross estate: the heirs are
// not liable for the deceased's debts beyond what he left, so they inherit
// nothing, and the creditors share what there is rateably.
std::string EstateFallsShortText(const CaseSession& s)
{
    return std::string("THE ESTATE DOES NOT COVER THE FUNERAL EXPENSES, DEBTS AND WILLS.") + CRLF +
           "The estate falls short by " + money(-s.NetEstate()) +
           ". The heirs inherit nothing: no heir is liable for the deceased's debts beyond the estate. After the "
           "funeral expenses, the creditors share what there is in proportion to their debts.";
}

// Each text goes into the report followed by one line break.
void AppendLine(std::string& report, const std::string& text) { report += text + CRLF; }

// The report as the pane shows it: every line (ended by CR LF) preceded by
// one line break and no break after the last, that is the content behind
// one line break, less its final one.
std::string JoinedLines(const std::string& content)
{
    std::string joined = CRLF + content;
    if (joined.size() >= 4 && joined.ends_with(CRLF)) joined.resize(joined.size() - 2);
    return joined;
}

// Replaces the full report file of the data folder in one step: a
// temporary file beside it, renamed over it once whole.
void WriteReportFile(const std::filesystem::path& folder, const std::string& report)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    AtomicTextFile file(folder / FullReportFileName, AtomicTextFile::Durability::RenameOnly);
    if (!file.IsOpen() || !file.Write(report) || !file.Commit()) throw NotWritten{};
}

// Builds the three steps in memory and shows the text this run built. The
// file in the data folder is a copy for the window's user, never read back:
// two programs running side by side each show their own case.
void RunFullReport(CaseSession& s)
{
    SelectedReport(s);
    // The selected report ends with its footer; step 1 leaves it out so that
    // the whole report carries a single footer, at its end.
    const std::string selected = s.View.Text3;
    if (selected.size() < kFooterLength) throw Abandon{};  // the input was rejected
    const std::string step1 = std::string("STEP - 1 (INPUTS & INDIVIDUAL REPORTS):") + CRLF + CRLF +
                              selected.substr(0, selected.size() - kFooterLength);

    std::string report;
    AppendLine(report, std::string(kOpening) + CRLF);
    if (EstateFallsShort(s)) AppendLine(report, EstateFallsShortText(s) + CRLF);
    AppendLine(report, step1);

    RunResiduaryAnalysis(s);
    AppendLine(report, std::string("STEP - 2 (RESIDUARIES [ASABA'T]):") + CRLF + CRLF + s.ResiduaryExplanation);

    const std::string step3 = std::string(CRLF) + "STEP - 3 (AUL/ RADD):" + CRLF + CRLF;
    switch (s.Dist.State) {
    case AulRaddState::AulWithResiduaries:
    case AulRaddState::Aul:
    case AulRaddState::Radd:
        ApplyAulRadd(s);
        AppendLine(report, step3 + s.View.Text3);
        break;
    case AulRaddState::None:
        AppendLine(report, step3 + "AUL OR RADD NOT APPLICABLE IN THIS CASE." + CRLF + CRLF + FooterText(s.Now()));
        break;
    }

    if (!s.DataFolder.empty()) {
        try {
            WriteReportFile(s.DataFolder, report);
        } catch (const NotWritten&) {
            // The pane keeps the selected report, as when nothing was written.
            s.View.Text3 = selected;
            throw;
        }
    }
    s.View.Text3 = JoinedLines(report);
}

}  // namespace

void CreateSaveFullReport(CaseSession& s)
{
    s.Reports.FullReportCompleted = false;
    s.Reports.RunTimeFailure.clear();
    s.Dist.FullReportFlag = True16;
    bool notWritten = false;
    try {
        RunFullReport(s);
        s.Reports.FullReportCompleted = true;
    } catch (const Abandon&) {
    } catch (const NotWritten&) {
        notWritten = true;
    } catch (const RuntimeFailure& failure) {
        // A rule's arithmetic failed (an overflow of its 32-bit figures, for
        // one): the command ends without a message, and the failure is kept
        // for the command line to tell.
        s.Reports.RunTimeFailure = std::to_string(failure.Number()) + " " + failure.Description();
        s.BatchRunFlag = False16;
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
