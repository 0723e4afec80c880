// `qismora --pdf CASE OUT.pdf`: the result document of a case file, written
// without a display.
#include <QApplication>

#include <cstdio>
#include <memory>
#include <set>

#include "case/case_file.h"
#include "case/flow.h"
#include "case/session.h"
#include "case/validation.h"
#include "reports/reports.h"
#include "settlement/settlement.h"
#include "ui/result_document.h"

namespace qismora::ui {

namespace {

// As on the command line: each message once on standard error; the wills
// question gets the answer chosen.
class StandardErrorDialogs : public Dialogs {
public:
    explicit StandardErrorDialogs(bool acceptWills) : acceptWills_(acceptWills) {}

    MessageAnswer Message(const std::string& text, MessageIcon, MessageButtons buttons) override
    {
        MessageAnswer answer = MessageAnswer::Ok;
        if (buttons != MessageButtons::Ok) answer = acceptWills_ ? MessageAnswer::Yes : MessageAnswer::No;
        if (shown_.insert(text).second) {
            std::string shown;
            for (char ch : text)
                if (ch != '\r') shown += ch;
            std::fprintf(stderr, "%s\n", shown.c_str());
            if (buttons != MessageButtons::Ok)
                std::fprintf(stderr, "(answered %s)\n", answer == MessageAnswer::Yes ? "Yes" : "No");
        }
        return answer;
    }

private:
    bool acceptWills_;
    std::set<std::string> shown_;
};

}  // namespace

int WriteResultPdfForCaseFile(const std::string& casePath, const std::string& outPath, bool acceptWills)
{
    // The chart is drawn by Qt Charts, which needs a widget application; one
    // on the offscreen platform needs no display.
    static int argc = 3;
    static char arg0[] = "qismora", arg1[] = "-platform", arg2[] = "offscreen";
    static char* argv[] = {arg0, arg1, arg2, nullptr};
    std::unique_ptr<QApplication> app;
    if (!QCoreApplication::instance()) {
        app = std::make_unique<QApplication>(argc, argv);
        QCoreApplication::setOrganizationName(QStringLiteral("Qismora"));
        QCoreApplication::setApplicationName(QStringLiteral("Qismora"));
    } else if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        std::fprintf(stderr, "qismora: the PDF cannot be drawn in this process (no widget application)\n");
        return 1;
    }

    const CaseFileResult read = ReadCaseFilePath(casePath);
    if (!read.Ok) {
        std::fprintf(stderr, "qismora: %s\n", read.Error.c_str());
        return 1;
    }

    // As on the command line: the report is built in memory, and the
    // desktop's own report file is neither written nor read.
    StandardErrorDialogs dialogs(acceptWills);
    CaseSession session(dialogs);
    LoadCaseWindow(session);
    session.Boxes = read.Boxes;
    SwitchGender(session, read.Boxes.GenderIndex);
    ValidateCase(session);
    if (session.InputErrorFlag != 0) return 2;
    CreateSaveFullReport(session);
    // A rule that stops on its 16- or 32-bit arithmetic stops the narrative
    // report only: the settlement does not depend on the estate's size, so
    // the document still carries it, and says why the steps are missing.
    std::string reportText = session.View.Text3;
    if (!session.Reports.FullReportCompleted) {
        if (session.Reports.RunTimeFailure.empty()) {
            std::fprintf(stderr, "qismora: the full report could not be completed\n");
            return 1;
        }
        const std::string failure =
            "The full report stopped with the run-time failure " + session.Reports.RunTimeFailure + ".";
        std::fprintf(stderr, "qismora: the full report stopped with the run-time failure %s\n",
                     session.Reports.RunTimeFailure.c_str());
        reportText = failure + "\nThe division above is exact and does not depend on the size of the estate.";
    }

    ResultDocumentContent content;
    content.Settlement = settlement::ComputeSettlement(session);
    content.DeceasedName = QString::fromStdString(session.Boxes.Text[HeirSlot::DeceasedName]);
    content.Date = QDate::currentDate();
    content.ReportText = QString::fromStdString(reportText);
    QString error;
    if (!WriteResultPdf(QString::fromStdString(outPath), content, &error)) {
        std::fprintf(stderr, "qismora: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}

}  // namespace qismora::ui
