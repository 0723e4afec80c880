#include "app/cli.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QStandardPaths>

#include <cstdio>
#include <fstream>
#include <set>
#include <string>

#include "app/json_output.h"
#include "case/case_file.h"
#include "case/flow.h"
#include "case/validation.h"
#include "reports/reports.h"

namespace qismora::app {

namespace {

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

// Messages go to standard error, each text once; the wills question gets
// the answer chosen on the command line.
class CommandLineDialogs : public Dialogs {
public:
    explicit CommandLineDialogs(bool acceptWills) : acceptWills_(acceptWills) {}

    MessageAnswer Message(const std::string& text, MessageIcon, MessageButtons buttons) override
    {
        MessageAnswer answer = MessageAnswer::Ok;
        if (buttons != MessageButtons::Ok) answer = acceptWills_ ? MessageAnswer::Yes : MessageAnswer::No;
        if (shown_.insert(text).second) {
            std::fprintf(stderr, "%s\n", WithLineFeeds(text).c_str());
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

bool WantsCommandLine(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--json" || arg == "--report" || arg == "--version" || arg == "--help" || arg == "-h" ||
            arg == "-v" || arg.rfind("--wills", 0) == 0 || arg.rfind("--json=", 0) == 0 ||
            arg.rfind("--report=", 0) == 0)
            return true;
    }
    return false;
}

int RunCommandLine(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Qismora");
    QCoreApplication::setApplicationName("Qismora");
    QCoreApplication::setApplicationVersion(QISMORA_VERSION);

    QCommandLineParser parser;
    parser.setApplicationDescription("Qismora: division of a deceased Muslim's estate under the Islamic law "
                                     "of inheritance as applied in Indian Muslim personal law.");
    const QCommandLineOption reportOption("report", "Print the full report (steps 1 to 3) of the case.", "CASE.ini");
    const QCommandLineOption jsonOption("json", "Print the results of the full report as one JSON object.",
                                        "CASE.ini");
    const QCommandLineOption willsOption(
        "wills", "The answer to the wills question: limit (No, the default) or accept (Yes).", "limit|accept",
        "limit");
    parser.addOption(reportOption);
    parser.addOption(jsonOption);
    parser.addOption(willsOption);
    parser.addHelpOption();
    parser.addVersionOption();
    if (!parser.parse(QCoreApplication::arguments())) {
        std::fprintf(stderr, "qismora: %s\n", qPrintable(parser.errorText()));
        return 1;
    }
    if (parser.isSet("help")) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet("version")) {
        std::printf("qismora %s\n", QISMORA_VERSION);
        return 0;
    }
    const bool wantReport = parser.isSet(reportOption);
    const bool wantJson = parser.isSet(jsonOption);
    if (wantReport == wantJson) {
        std::fprintf(stderr, "qismora: give either --report CASE.ini or --json CASE.ini (see --help)\n");
        return 1;
    }
    const QString wills = parser.value(willsOption);
    if (wills != "limit" && wills != "accept") {
        std::fprintf(stderr, "qismora: --wills takes limit or accept, not '%s'\n", qPrintable(wills));
        return 1;
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "qismora: unexpected argument '%s'\n", qPrintable(parser.positionalArguments().first()));
        return 1;
    }

    const std::string path = (wantReport ? parser.value(reportOption) : parser.value(jsonOption)).toStdString();
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "qismora: cannot read the case file '%s'\n", path.c_str());
        return 1;
    }
    const CaseFileResult read = ReadCaseFile(file);
    if (!read.Ok) {
        std::fprintf(stderr, "qismora: %s: %s\n", path.c_str(), read.Error.c_str());
        return 1;
    }

    CommandLineDialogs dialogs(wills == "accept");
    CaseSession session(dialogs);
    session.DataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
    LoadCaseWindow(session);
    session.Boxes = read.Boxes;
    SwitchGender(session, read.Boxes.GenderIndex);

    // Validation first: a rejected input ends the run with its message.
    ValidateCase(session);
    if (session.InputErrorFlag != 0) return 2;

    CreateSaveFullReport(session);
    if (!session.Reports.FullReportCompleted) {
        std::fprintf(stderr, "qismora: the full report could not be completed (is the data folder '%s' writable?)\n",
                     session.DataFolder.string().c_str());
        return 1;
    }
    if (wantReport) {
        std::fputs(WithLineFeeds(session.View.Text3).c_str(), stdout);
        std::fputs("\n", stdout);
    } else {
        const QJsonDocument document(ResultsAsJson(session));
        std::fputs(document.toJson(QJsonDocument::Indented).constData(), stdout);
    }
    return 0;
}

}  // namespace qismora::app
