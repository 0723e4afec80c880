// Where the program keeps its files: the per-user data folder (session log,
// full report file), the user's results folder, and the folder of the
// rendered reference documents and the user manual.
#pragma once

#include <QString>
#include <QStringList>

namespace qismora::ui {

struct ProgramPaths {
    QString DataFolder;       // per-user, writable
    QString ResultsFolder;    // "Dizere Results" in the home folder
    QString DocumentsFolder;  // the PDF documents shipped with the program

    QString SessionLogPath() const;
    QString DocumentPath(const QString& fileName) const;
};

// The folders of a normal run: QStandardPaths' application data folder
// (created when missing), the home folder's "Dizere Results", and the first
// documents folder that exists among DocumentFolderCandidates().
ProgramPaths StandardProgramPaths();

// Beside the executable in the build tree (<build>/docs, seen from
// <build>/src), then the installed share folder relative to the executable.
QStringList DocumentFolderCandidates(const QString& executableFolder);

// Makes the pictures of the main window, the library and the program
// information window available (they are compiled into the program).
void LoadMainPictures();

}  // namespace qismora::ui
