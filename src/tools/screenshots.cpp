// Takes screenshots of the main window and the windows it leads to, for a
// person to look at:  qismora_screens OUTPUT_FOLDER DOCUMENTS_FOLDER
// Run it on an X display (scripts/screenshot-main-window starts Xvfb). The
// session log is a made-up one in a temporary folder; the documents are the
// rendered ones of the build.
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "case/session.h"
#include "ui/case_window.h"
#include "ui/document_library.h"
#include "ui/main_window.h"
#include "ui/program_paths.h"
#include "ui/qt_dialogs.h"
#include "ui/session_log.h"
#include "ui/session_window.h"

using namespace qismora;
using namespace qismora::ui;

namespace {

// Keeps the event loop running for the given number of milliseconds, so layouts, paints and timers
// are handled before a picture is taken; each pass handles events for up to 20 ms, so the clock is
// checked often.
void Settle(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Grabs the whole primary screen (window id 0), not a single window, so that message boxes and
// windows opened beside the main one are in the picture.
bool Shot(const QDir& folder, const QString& name)
{
    Settle(600);
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    const bool saved = QGuiApplication::primaryScreen()->grabWindow(0).save(path);
    // Prints "wrote" or "FAILED" with the path, and returns whether the PNG could be saved.
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
    return saved;
}

}  // namespace

int main(int argc, char** argv)
{
    // With stdout unbuffered each result line shows at once, even if the run stops partway.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QApplication app(argc, argv);
    // Test mode points QStandardPaths at test locations, keeping the run away from the user's own
    // folders.
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setOrganizationName(QStringLiteral("Qismora"));
    QApplication::setApplicationName(QStringLiteral("Qismora"));
    if (argc != 3) {
        std::fprintf(stderr, "usage: qismora_screens OUTPUT_FOLDER DOCUMENTS_FOLDER\n");
        return 2;
    }
    QDir out(QString::fromLocal8Bit(argv[1]));
    out.mkpath(QStringLiteral("."));

    QTemporaryDir data;
    // Settings the program writes in the native format for the user scope go under the temporary
    // folder for this run.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, data.path());
    ProgramPaths paths = StandardProgramPaths();
    paths.DataFolder = data.path();
    paths.DocumentsFolder = QString::fromLocal8Bit(argv[2]);

    // A message box is photographed and put away, so the run goes on.
    QTimer modal;
    // Every 1.5 s, if a modal widget is open (a message box blocking one of the calls below), it
    // is photographed as "message" and closed, so the blocked call returns and the run goes on.
    QObject::connect(&modal, &QTimer::timeout, [&out] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            Shot(out, QStringLiteral("message"));
            box->close();
        }
    });
    modal.start(1500);
    const QDateTime first(QDate(2026, 2, 1), QTime(9, 15, 0));
    // Four made-up sessions, numbered 1 to 4, with their lengths in seconds; each starts two days
    // and 4000 s after the one before, so the first lasts 754 s and the second begins 2 days, 1 h,
    // 6 min and 40 s after it.
    const int lengths[] = {754, 3600, 59, 1812};
    QDateTime start = first;
    for (int i = 0; i < 4; ++i) {
        AppendSessionLine(paths.SessionLogPath(),
                          SessionLogLine(static_cast<std::int16_t>(i + 1), start, start.addSecs(lengths[i]), lengths[i]));
        start = start.addDays(2).addSecs(4000);
    }

    QtDialogs dialogs;
    CaseSession session(dialogs);
    InhMain main(session, paths);
    // An empty end action, set before StartUp, so no step below ends the program.
    main.SetEndProgram([] {});
    main.StartUp();
    bool all = Shot(out, QStringLiteral("main"));

    main.ToggleDisclaimer();
    all &= Shot(out, QStringLiteral("main_disclaimer"));
    // Toggled a second time so that the later pictures show the window without the disclaimer.
    main.ToggleDisclaimer();

    main.ShowSessionWindow();
    all &= Shot(out, QStringLiteral("session"));
    main.SessionWindow()->close();

    main.ShowLibrary();
    all &= Shot(out, QStringLiteral("library"));
    // Emits the library's back signal just as its back control would.
    emit main.Library()->backRequested();

    main.OpenDocument(VersesIndex);
    all &= Shot(out, QStringLiteral("viewer_verses"));
    main.Shelf().Open(QString::fromLatin1(UserManualName));
    all &= Shot(out, QStringLiteral("viewer_manual"));

    main.OpenDocument(CaseWindowIndex);
    all &= Shot(out, QStringLiteral("case_window"));
    main.CaseWindow()->goBack();
    all &= Shot(out, QStringLiteral("back_from_case_window"));

    main.ShowProgramInformation();
    all &= Shot(out, QStringLiteral("about"));
    // Exits with 1 if any picture failed and with 2 on wrong arguments, so a script can tell the
    // two apart.
    return all ? 0 : 1;
}
