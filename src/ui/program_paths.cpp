/*
 * Builds the set of folders the program uses and makes the compiled-in pictures available.
 * StandardProgramPaths creates the data folder and picks the documents folder from
 * DocumentFolderCandidates, and the path methods join a file name to one of these folders.
 */
#include "ui/program_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "ui/session_log.h"

#ifndef QISMORA_DOCS_RELATIVE_DIR
#define QISMORA_DOCS_RELATIVE_DIR "../share/qismora/docs"
#endif

// The resource initialiser lives in the global namespace.
static void InitialiseMainPictures()
{
    Q_INIT_RESOURCE(main_window);
    Q_INIT_RESOURCE(prerendered);  // the start-up pictures rendered at build time
}

namespace qismora::ui {

void LoadMainPictures()
{
    // A function-local static runs the registration on the first call only; later calls do
    // nothing.
    static const bool loaded = (InitialiseMainPictures(), true);
    (void)loaded;
}

QString ProgramPaths::SessionLogPath() const
{
    return QDir(DataFolder).filePath(QString::fromLatin1(SessionLogName));
}

QString ProgramPaths::DocumentPath(const QString& fileName) const
{
    return QDir(DocumentsFolder).filePath(fileName);
}

QStringList DocumentFolderCandidates(const QString& executableFolder)
{
    const QDir bin(executableFolder);
    return {
        QDir::cleanPath(bin.filePath(QStringLiteral("docs"))),
        QDir::cleanPath(bin.filePath(QStringLiteral("../docs"))),
        QDir::cleanPath(bin.filePath(QStringLiteral(QISMORA_DOCS_RELATIVE_DIR))),
    };
}

ProgramPaths StandardProgramPaths()
{
    ProgramPaths paths;
    paths.DataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(paths.DataFolder);
    // This folder is only named here and is not created.
    paths.ResultsFolder = QDir::homePath() + QStringLiteral("/Dizere Results");

    const QStringList candidates = DocumentFolderCandidates(QCoreApplication::applicationDirPath());
    // When no candidate exists, the first one is kept, the "docs" folder beside the executable.
    paths.DocumentsFolder = candidates.front();
    for (const QString& folder : candidates) {
        if (QFileInfo(folder).isDir()) {
            paths.DocumentsFolder = folder;
            break;
        }
    }
    return paths;
}

}  // namespace qismora::ui
