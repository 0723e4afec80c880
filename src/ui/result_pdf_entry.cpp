// `qismora --pdf CASE OUT.pdf`: the result document of a case file, written
// without a display.
#include <QApplication>

#include <memory>
#include <string>

#include "app/cli.h"
#include "case/case_file.h"
#include "settlement/settlement.h"
#include "ui/result_document.h"

namespace qismora::ui {

int WriteResultPdfForCaseFile(const std::string& casePath, const std::string& outPath, bool acceptWills)
{
    // The chart is drawn by Qt Charts, which needs a widget application; one
    // on the offscreen platform needs no display.
    static int argc = 3;
    static char arg0[] = "qismora", arg1[] = "-platform", arg2[] = "offscreen";
    static char* argv[] = {arg0, arg1, arg2, nullptr};
    std::unique_ptr<QApplication> application;
    if (!QCoreApplication::instance()) {
        application = std::make_unique<QApplication>(argc, argv);
        QCoreApplication::setOrganizationName(QStringLiteral("Qismora"));
        QCoreApplication::setApplicationName(QStringLiteral("Qismora"));
    } else if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        app::PrintError("qismora: the PDF cannot be drawn in this process (no widget application)");
        return 1;
    }

    const CaseFileResult read = ReadCaseFilePath(casePath);
    if (!read.Ok) {
        app::PrintError("qismora: " + read.Error);
        return 1;
    }

    // As on the command line: the report is built in memory, and the
    // desktop's own report file is neither written nor read.
    app::CommandLineDialogs dialogs(acceptWills, true);
    CaseSession session(dialogs);
    std::string failure;
    std::string reportText;
    switch (app::RunFullReport(session, read.Boxes, failure)) {
    case app::RunOutcome::Rejected: return 2;
    case app::RunOutcome::Failed: app::PrintError("qismora: " + failure); return 1;
    case app::RunOutcome::NarrativeFailed:
        // A rule that stops on its 16- or 32-bit arithmetic stops the
        // narrative report only: the settlement does not depend on the
        // estate's size, so the document still carries it, and says why the
        // steps are missing.
        app::PrintError("qismora: the full report stopped with the run-time failure " + failure);
        reportText = "The full report stopped with the run-time failure " + failure +
                     ".\nThe division above is exact and does not depend on the size of the estate.";
        break;
    case app::RunOutcome::Done: reportText = session.View.Text3; break;
    }

    ResultDocumentContent content;
    content.Settlement = settlement::ComputeSettlement(session);
    content.DeceasedName = QString::fromStdString(session.Boxes.Text[HeirSlot::DeceasedName]);
    content.Date = QDate::currentDate();
    content.ReportText = QString::fromStdString(reportText);
    QString error;
    if (!WriteResultPdf(QString::fromStdString(outPath), content, &error)) {
        app::PrintError("qismora: " + error.toStdString());
        return 1;
    }
    return 0;
}

}  // namespace qismora::ui
