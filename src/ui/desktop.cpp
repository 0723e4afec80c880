#include "ui/desktop.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QIcon>
#include <QTimer>
#include <QWindow>

#include "case/session.h"
#include "ui/main_window.h"
#include "ui/program_paths.h"
#include "ui/qt_dialogs.h"

namespace qismora::ui {

namespace {

// For measuring the start-up: ends the event loop on its first turn after
// the watched window is on the screen (exposed, and so painted). The exit
// routine does not run: nothing is stored and the session log is left as
// it was, so one run measures exactly the start-up and the way out.
class QuitWhenExposed : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && window->isExposed()) {
            window->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }
};

bool QuitWhenShownRequested() { return qEnvironmentVariable("QISMORA_QUIT_WHEN_SHOWN") == QLatin1String("1"); }

}  // namespace

int RunDesktop(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Qismora"));
    QApplication::setApplicationName(QStringLiteral("Qismora"));
    QApplication::setApplicationVersion(QStringLiteral(QISMORA_VERSION));
    LoadMainPictures();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/main/emblem.svg")));

    // One case session for the whole run of the program.
    QtDialogs dialogs;
    CaseSession session(dialogs);
    const ProgramPaths paths = StandardProgramPaths();
    session.DataFolder = std::filesystem::path(QFile::encodeName(paths.DataFolder).toStdString());
    session.ResultsFolder = std::filesystem::path(QFile::encodeName(paths.ResultsFolder).toStdString());

    InhMain main(session, paths);
    main.StartUp();
    if (main.Ended()) return 0;
    if (QuitWhenShownRequested() && main.windowHandle())
        main.windowHandle()->installEventFilter(new QuitWhenExposed(&main));
    return app.exec();
}

}  // namespace qismora::ui
