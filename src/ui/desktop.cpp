#include "ui/desktop.h"

#include <QApplication>
#include <QFile>
#include <QIcon>

#include "case/session.h"
#include "ui/case_window.h"
#include "ui/main_window.h"
#include "ui/pictures.h"
#include "ui/program_paths.h"
#include "ui/qt_dialogs.h"
#include "ui/quit_when_shown.h"

namespace qismora::ui {

int RunDesktop(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Qismora"));
    QApplication::setApplicationName(QStringLiteral("Qismora"));
    QApplication::setApplicationVersion(QStringLiteral(QISMORA_VERSION));
    LoadMainPictures();
    // Docks match the window to its desktop entry by this name; the window
    // shows the launcher's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.qismora.Qismora"));
    QApplication::setWindowIcon(ProgramIcon());

    // One case session for the whole run of the program.
    QtDialogs dialogs;
    CaseSession session(dialogs);
    const ProgramPaths paths = StandardProgramPaths();
    session.DataFolder = std::filesystem::path(QFile::encodeName(paths.DataFolder).toStdString());
    session.ResultsFolder = std::filesystem::path(QFile::encodeName(paths.ResultsFolder).toStdString());

    InhMain main(session, paths);
    main.StartUp();
    if (main.Ended()) return 0;

    // `qismora CASE`: the one argument that is not an option (Qt has taken
    // its own) names a case file, and the case window opens on it.
    QStringList files;
    const QStringList arguments = QApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i)
        if (!arguments[i].startsWith(QLatin1Char('-'))) files << arguments[i];
    if (files.size() == 1) main.OpenCaseFile(files.front());

    // For measuring the start-up only: the program ends once its main window
    // is on the screen. The exit routine does not run, so nothing is stored
    // and the session log is left as it was.
    // With a case file given, the case window is the one on the screen.
    QWidget* shown = &main;
    if (main.CaseWindow() && main.CaseWindow()->isVisible()) shown = main.CaseWindow();
    if (qEnvironmentVariable("QISMORA_QUIT_WHEN_SHOWN") == QLatin1String("1") && shown->windowHandle())
        QuitWhenShown(*shown->windowHandle());
    return app.exec();
}

}  // namespace qismora::ui
