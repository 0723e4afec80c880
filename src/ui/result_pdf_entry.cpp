// `qismora --pdf CASE OUT.pdf`: the result document of a case file, written
// without a display.
#include <QApplication>
#include <QStandardPaths>

#include <cstdio>
#include <fstream>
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

    std::ifstream file(casePath, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "qismora: cannot read the case file '%s'\n", casePath.c_str());
        return 1;
    }
    const CaseFileResult read = ReadCaseFile(file);
    if (!read.Ok) {
        std::fprintf(stderr, "qismora: %s: %s\n", casePath.c_str(), read.Error.c_str());
        return 1;
    }

    StandardErrorDialogs dialogs(acceptWills);
    CaseSession session(dialogs);
    session.DataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
    LoadCaseWindow(session);
    session.Boxes = read.Boxes;
    SwitchGender(session, read.Boxes.GenderIndex);
    ValidateCase(session);
    if (session.InputErrorFlag != 0) return 2;
    CreateSaveFullReport(session);
    if (!session.Reports.FullReportCompleted) {
        std::fprintf(stderr, "qismora: the full report could not be completed (is the data folder '%s' writable?)\n",
                     session.DataFolder.string().c_str());
        return 1;
    }

    ResultDocumentContent content;
    content.Settlement = settlement::ComputeSettlement(session);
    content.DeceasedName = QString::fromStdString(session.Boxes.Text[HeirSlot::DeceasedName]);
    content.Date = QDate::currentDate();
    content.ReportText = QString::fromStdString(session.View.Text3);
    QString error;
    if (!WriteResultPdf(QString::fromStdString(outPath), content, &error)) {
        std::fprintf(stderr, "qismora: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}

}  // namespace qismora::ui
