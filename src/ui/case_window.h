// The case window: the user types one case (the deceased, the estate, the
// heirs alive, the class-II residuaries), asks for one heir group's share or
// the full report, and saves or opens results. The window computes nothing
// itself: before each command it copies its boxes into the session, runs the
// engine's command, then shows what the engine left in the session's view.
#pragma once

#include <QMainWindow>

#include <array>

#include "case/case_record.h"
#include "ui/caption_language.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QScrollArea;

namespace qismora {
struct CaseSession;
}

namespace qismora::ui {

class ActiveLabel;
class CaseBox;
class ClassTwoFrame;
class ContentStage;
class EstateFrame;
class HeirFrame;
class ResultsPanel;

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

private:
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
};

}  // namespace qismora::ui
