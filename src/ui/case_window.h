// The case window: the user types one case (the deceased, the estate, the
// heirs alive, the class-II residuaries), asks for one heir group's share or
// the full report, and saves or opens results. The window computes nothing
// itself: before each command it copies its boxes into the session, runs the
// engine's command, then shows what the engine left in the session's view.
//
// After a full report, the settlement ("Who gets what", the division chart
// and the family tree) stands beside the report. The case is a document: it
// is opened from and saved to a case file, printed, exported as PDF and
// copied; a changed case is never set aside without a question.
#pragma once

#include <QMainWindow>
#include <QString>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "case/case_file.h"

#include "case/case_record.h"
#include "case/dialogs.h"
#include "case/input_boxes.h"
#include "ui/caption_language.h"
#include "ui/result_document.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QDragEnterEvent;
class QDropEvent;
class QMenu;
class QMimeData;
class QScrollArea;
class QTabWidget;
class QModelIndex;
class QMenu;

namespace qismora {
struct CaseSession;
namespace settlement {
struct SuccessionResult;
}
}

namespace qismora::ui {

class ActiveLabel;
class CaseBox;
class ClassTwoFrame;
class ContentStage;
class EstateFrame;
class HeirFrame;
class ResultsPanel;
class SettlementViews;
class LaterCasePage;
class FinalSharesPage;

class CaseStudy : public QMainWindow {
    Q_OBJECT
public:
    // Building the window is its load: the session's window values start
    // afresh, the boxes show their default texts, the Urdu captions show.
    explicit CaseStudy(qismora::CaseSession& session, QWidget* parent = nullptr);
    ~CaseStudy() override;

    // Status panel 3: the Hijri date text the main window built at start-up.
    void setHijriDateText(const QString& text);

    // The elements, by slot or by name, for the program's tests and owner.
    CaseBox* box(int slot) const { return slot >= 0 && slot < HeirSlot::Count ? boxes_[slot] : nullptr; }
    ActiveLabel* label(int slot) const { return slot >= 0 && slot < HeirSlot::Count ? labels_[slot] : nullptr; }
    QComboBox* genderList() const;
    HeirFrame* heirFrame() const { return heirs_; }
    EstateFrame* estateFrame() const { return estate_; }
    ClassTwoFrame* classTwoFrame() const { return classTwo_; }
    ResultsPanel* results() const { return results_; }
    QFrame* contentFrame() const { return content_; }  // Frame111
    QLabel* statusPanel(int n) const { return n >= 1 && n <= 3 ? panels_[n - 1] : nullptr; }
    CaptionLanguage captionLanguage() const;
    SettlementViews* settlementViews() const;

    // The case as a document: the file it was opened from or saved to
    // (empty for a new case), and whether it changed since.
    QString casePath() const { return casePath_; }
    bool isCaseModified() const;
    // The case the window shows: its boxes, gender, ticks and names.
    InputBoxes currentCase() const;
    // Shows a case read elsewhere as the window's case, from path (empty for
    // none), without asking about the case shown before.
    void setCase(const InputBoxes& boxes, const QString& path, const std::vector<LaterCase>& later = {});

    // Successive deaths: the first case's tab, one tab per heir who died
    // before the division (in the order of death) and the final table.
    QTabWidget* caseTabs() const { return tabs_; }
    const std::vector<LaterCasePage*>& laterPages() const { return laterPages_; }
    FinalSharesPage* finalPage() const { return finalPage_; }
    // The sections of the case: each later deceased's case from his page.
    std::vector<LaterCase> laterCases() const;
    // The context menu of a "Who gets what" table (the first case's, or a
    // later case's) for the row at index; null where it offers nothing.
    QMenu* personMenu(SettlementViews* views, const QModelIndex& index);
    // "Died before the division…" on a person of a table: an unnamed person
    // is named first (asked for); then his case opens on a tab of its own.
    // The page, or null when the user gave no name or the person cannot be
    // named.
    LaterCasePage* diedBeforeDivision(SettlementViews* views, const QString& heir, int person);
    // The chain computed: the first case's full report (when it is not the
    // one shown), then each later case and the final table. False, with
    // a message and nothing shown, when a case is refused.
    bool computeSuccession();

    // Before the case is set aside: when it has unsaved changes, asks "Save
    // the changes to the case "NAME"?" with Save, Discard and Cancel. True
    // when the case may go (saved, or its changes left unsaved); false on
    // Cancel or when saving failed or was cancelled. Exit asks through the
    // exit routine of the main window.
    bool maySetCaseAside();

public slots:
    // The commands of the window.
    void dispatchHeirLabel(int slot);
    void toggleBox(int slot);
    void showExecutionCount();
    void runFullReport();
    void saveResults();
    void openResult();
    void showClassTwoHelp();
    void startNewCase();
    void selectCaptionLanguage(qismora::ui::CaptionLanguage mode);
    // Back: the window hides, the inputs stay, the main window comes back.
    void goBack();

    // The case menu. Each returns whether it did what it says.
    bool newCaseDocument();   // a fresh case as the window loads
    bool openCase();          // the open dialog
    bool openCaseFile(const QString& path);
    bool saveCase();
    bool saveCaseAs();
    // The result: the full report is run first when the report shown is not
    // that of the case in the boxes.
    bool printResult();
    bool exportPdf();
    bool copyResult();
    void printCommand();  // the print entry and button: printResult()

signals:
    void backRequested();
    void exitRequested();
    void helpRequested();
    void versesRequested();
    void manualRequested();
    void aboutRequested();
    void closedByCloseBox();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildCaseMenu();
    void buildMenus();
    void buildToolbar();
    void buildContent();
    void buildStatusBar();
    void load();

    // One command: boxes into the session, the engine's work, the view back.
    template <typename Command>
    void run(Command&& command);
    void copyInputs();
    void showView();
    void showBoxes();
    void genderChanged(int index);
    void showCaptions();
    void placeContent();

    void showSettlement();
    void installPersonMenu(SettlementViews* views);
    LaterCasePage* addLaterPage(const LaterCase& later);
    void removeLaterPage(LaterCasePage* page);
    void clearLaterPages();
    void refreshFamily();
    void clearSuccession();
    QString askPersonName(const QString& caption);
    void personNameEdited(const QString& heir, int person, const QString& name);
    bool reportIsCurrent() const;
    bool ensureReport();
    bool writeCase(const QString& path);
    // The save dialog's choice, after the replace question; empty for none.
    QString chooseSaveTarget(const QString& suggestedName, const char* filterName, const char* pattern);
    void updateCaseState();
    // A message outside the engine's commands (the view is already shown).
    MessageAnswer say(const QString& text, MessageIcon icon, MessageButtons buttons = MessageButtons::Ok);
    ResultDocumentContent resultContent() const;
    void updateRecentMenu();
    QString caseDisplayName() const;
    static QString DroppedCaseFile(const QMimeData* data);

    qismora::CaseSession& session_;
    std::array<CaseBox*, HeirSlot::Count> boxes_{};
    std::array<ActiveLabel*, HeirSlot::Count> labels_{};
    std::array<QLabel*, 3> panels_{};
    HeirFrame* heirs_ = nullptr;
    EstateFrame* estate_ = nullptr;
    ClassTwoFrame* classTwo_ = nullptr;
    ResultsPanel* results_ = nullptr;
    QFrame* content_ = nullptr;
    ContentStage* stage_ = nullptr;

    // The document.
    QString casePath_;
    InputBoxes savedCase_;        // the case as last opened or saved
    std::string reportCase_;      // the case text (without names) of the settlement shown
    bool settlementShown_ = false;
    QMenu* recentMenu_ = nullptr;

    // Successive deaths.
    QTabWidget* tabs_ = nullptr;
    std::vector<LaterCasePage*> laterPages_;
    FinalSharesPage* finalPage_ = nullptr;
    std::vector<LaterCase> savedLater_;  // the sections as last opened or saved
    std::string chainCase_;              // the case text of the chain shown, empty when none
};

}  // namespace qismora::ui
