// The main window `InhMain`: the program starts and ends here. It shows
// today's date in the Hijri and Gregorian calendars and the number of this
// session, leads to the case window through "EVALUATE", to the reference
// documents through its menus, and to the disclaimer panel; its exit
// routine ends the program from every window.
#pragma once

#include <QDateTime>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "case/session.h"
#include "ui/program_paths.h"

class QLabel;
class QFrame;
class QPlainTextEdit;
class QPushButton;

namespace qismora::ui {

class CaseStudy;
class DocumentShelf;
class Session;
class acrobat;

class InhMain : public QMainWindow {
    Q_OBJECT

public:
    InhMain(CaseSession& session, ProgramPaths paths, QWidget* parent = nullptr);
    ~InhMain() override;

    // Start-up in its order: the start time, the Hijri and Gregorian date
    // panels, the session number; then the window shows itself. A run-time
    // failure on the way is reported and ends the program.
    void StartUp();

    // Opens a document by its index; 6 opens the case window. The selection
    // returns to the neutral index 7 afterwards.
    void OpenDocument(int index);

    // Stores the execution count, logs the session and ends the program;
    // first, a changed case in the case window may be saved, and Cancel
    // keeps the program running.
    void ExitRoutine();

    // `qismora CASE`: the case window opens on the case file. A file that
    // cannot be opened is reported, and no case window opens for it.
    bool OpenCaseFile(const QString& path);

    void ShowLibrary();
    void ShowSessionWindow();
    void ShowProgramInformation(QWidget* over = nullptr);
    void ToggleDisclaimer();
    void OpenUserManual();
    void OpenHelpDocument();

    // Seams: the clock the start and end of the session are read from, and
    // what ending the program does (by default, leaving the event loop).
    void SetClock(std::function<QDateTime()> now) { now_ = std::move(now); }
    void SetEndProgram(std::function<void()> end) { endProgram_ = std::move(end); }
    bool Ended() const { return ended_; }

    QDateTime StartTime() const { return startTime_; }
    QString HijriDateText() const { return hijriDateText_; }
    std::int16_t SessionNumber() const { return sessionNumber_; }
    int SelectedDocument() const { return selectedDocument_; }
    QString StatusPanelText(int panel) const;  // 1 to 3

    CaseStudy* CaseWindow() const;
    acrobat* Library() const;
    Session* SessionWindow() const;
    DocumentShelf& Shelf() const { return *shelf_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void BuildContent();
    void BuildStatusBar();
    void ShowCaseWindow();
    void CloseCaseWindow();
    void ReturnToMain(QWidget* from);
    void RestoreHoverPictures();
    void PaintHighlightedPictures();
    void PaintHiddenPictures();
    QString DisclaimerText() const;

    CaseSession& session_;
    ProgramPaths paths_;
    std::unique_ptr<DocumentShelf> shelf_;
    std::function<QDateTime()> now_;
    std::function<void()> endProgram_;

    QDateTime startTime_;
    QString hijriDateText_;
    std::int16_t sessionNumber_ = 0;
    int selectedDocument_ = 7;
    bool ended_ = false;

    QPointer<CaseStudy> caseWindow_;
    QPointer<acrobat> library_;
    QPointer<Session> sessionWindow_;

    QWidget* content_ = nullptr;
    QLabel* banner_ = nullptr;
    QLabel* bannerGlow_ = nullptr;
    QFrame* separator_ = nullptr;
    QLabel* evaluate_ = nullptr;       // Label3
    QLabel* evaluatePicture_ = nullptr;
    QLabel* evaluateGlow_ = nullptr;
    QLabel* idlePicture_ = nullptr;
    QLabel* hoverPicture_ = nullptr;
    QPushButton* caseStudyButton_ = nullptr;  // Image12
    QFrame* focusFrame_ = nullptr;            // around Image12 while it has the keyboard focus
    QLabel* sessionLabel_ = nullptr;   // Label22
    QPlainTextEdit* disclaimer_ = nullptr;  // Text1
    QPushButton* showDisclaimer_ = nullptr;
    QPushButton* hideDisclaimer_ = nullptr;
    QLabel* statusPanels_[3] = {nullptr, nullptr, nullptr};
};

}  // namespace qismora::ui
