/*
 * Builds and drives the case-study main window over a shared CaseSession: a Case menu, command
 * menus and a toolbar, the input frames and results panel inside a scrollable tabbed area, and a
 * status bar. Every command goes through run(), which copies the typed form into the session,
 * executes the command with failures caught, and pushes the session's view and boxes back into the
 * widgets. A full report may also produce a settlement table, and a person in it can be marked as
 * having died before the division. That adds a tab per later case, and the whole chain can then be
 * computed onto a final-shares tab. The first case with its later cases also acts as a document:
 * its text is compared with the last saved text to set the modified mark, and it can be saved,
 * opened from a dialog, the recent list or a drop, and set aside only after a question.
 */
#include "ui/case_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QTabWidget>
#include <QTreeView>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <functional>

#include "case/flow.h"
#include "case/numbers.h"
#include "case/session.h"
#include "distribution/distribution.h"
#include "reports/reports.h"
#include "settlement/settlement.h"
#include "settlement/succession.h"
#include "ui/case_document.h"
#include "ui/case_widgets.h"
#include "ui/class_two_frame.h"
#include "ui/content_stage.h"
#include "ui/estate_frame.h"
#include "ui/heir_frame.h"
#include "ui/qt_dialogs.h"
#include "ui/result_document.h"
#include "ui/results_panel.h"
#include "ui/settlement_view.h"
#include "ui/succession_page.h"

namespace qismora::ui {

namespace {

// The std::string is read as UTF-8.
QString Q(const std::string& text) { return QString::fromStdString(text); }

const QString WindowCaption = QStringLiteral("Varuvar-e-Dizere (Case Study) - Finding shares of legal heirs/ claimants");

// The case without its persons' names: the names change the settlement's
// captions, never its shares, so a report stays the report of the case.
std::string CaseKey(InputBoxes boxes)
{
    // The copy is taken by value, so clearing the names leaves the caller's boxes alone. Two forms
    // that differ only in names yield the same key.
    for (auto& names : boxes.Names) names.clear();
    return CaseText(boxes);
}

struct CommandEntry {
    const char* Object;  // the element's name
    const char* Text;    // the menu caption, or the toolbar button's accessible name
    const char* Picture; // toolbar only
    const char* Tip;     // toolbar only
    // This is a pointer to member, connected directly to the action's triggered signal by both
    // builders.
    void (CaseStudy::*Command)();
};

// The toolbar, left to right.
const CommandEntry kToolbar[] = {
    {"Bandz", "Exit", "exit", "Exit the program", &CaseStudy::exitRequested},
    {"Peechhey", "Back", "back", "Back to the main window", &CaseStudy::goBack},
    {"Reportz", "Full report", "report", "Full report of the case", &CaseStudy::runFullReport},
    {"Mahfooz", "Save results", "save", "Save the shown result", &CaseStudy::saveResults},
    {"Command1", "Open result", "open", "Open a saved result", &CaseStudy::openResult},
    {"Printzz", "Print", "print", "Print the result (Ctrl+P)", &CaseStudy::printCommand},
    {"Almadad", "Help", "help", "Help", &CaseStudy::helpRequested},
    {"Qismora", "User manual", "manual", "User manual (Urdu)", &CaseStudy::manualRequested},
    {"ReplayAyatDizere", "Verses of inheritance", "verses", "Verses of inheritance", &CaseStudy::versesRequested},
};

// The menu bar, in order; every menu is a command of its own.
const CommandEntry kMenus[] = {
    {"Exitz", "E&xit", nullptr, nullptr, &CaseStudy::exitRequested},
    {"Back", "&Back", nullptr, nullptr, &CaseStudy::goBack},
    {"CreateSaveFullReport", "&Full Report", nullptr, nullptr, &CaseStudy::runFullReport},
    {"SaveResults", "&Save Results", nullptr, nullptr, &CaseStudy::saveResults},
    {"OpenResult", "Open_Result", nullptr, nullptr, &CaseStudy::openResult},
    {"Printz", "&Print_pdf", nullptr, nullptr, &CaseStudy::printCommand},
    {"Helpz", "&Help", nullptr, nullptr, &CaseStudy::helpRequested},
    {"About", "Ab&out", nullptr, nullptr, &CaseStudy::aboutRequested},  // Alt+B is Back
    {"Manual", "&Manual", nullptr, nullptr, &CaseStudy::manualRequested},
    {"Aayat", "&Aayat-e-Dizere", nullptr, nullptr, &CaseStudy::versesRequested},
};

}  // namespace

CaseStudy::CaseStudy(CaseSession& session, QWidget* parent) : QMainWindow(parent), session_(session)
{
    LoadCasePictures();
    setWindowTitle(WindowCaption + QStringLiteral("[*]"));
    // The Case menu is built first so it sits leftmost in the menu bar. load() comes after the
    // content because it fills the gender list and the boxes the content frames own.
    buildCaseMenu();
    buildMenus();
    buildToolbar();
    buildContent();
    buildStatusBar();
    load();
    // Not maximized (or where nothing maximizes it), the window takes the
    // available screen, so that its results are never off the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        // The window is sized to the available area before it is maximized, so it also has a
        // usable normal geometry.
        resize(available.size());
        move(available.topLeft());
    }
    setWindowState(Qt::WindowMaximized);
    // Every message of a command stands over a window that already shows
    // what the command did before it.
    if (auto* dialogs = dynamic_cast<QtDialogs*>(&session_.Ui)) {
        // Before each message the session raises, the window is refreshed from the session, so the
        // dialog stands over the current result of the command.
        dialogs->SetBeforeMessage([this] {
            showView();
            showBoxes();
        });
    }
    // A case file dropped anywhere on the window opens, also over a box or
    // a pane that takes dropped text of its own.
    setAcceptDrops(true);
    // The filter goes only on widgets that accept drops at this moment; widgets created afterwards
    // are not covered by this loop.
    for (QWidget* child : findChildren<QWidget*>())
        if (child->acceptDrops()) child->installEventFilter(this);
    // The freshly loaded form becomes the saved baseline, so a new window starts unmodified.
    savedCase_ = currentCase();
    updateCaseState();
}

CaseStudy::~CaseStudy()
{
    // The refresher captures this window, so it is cleared to keep the dialogs from calling back
    // into a destroyed window.
    if (auto* dialogs = dynamic_cast<QtDialogs*>(&session_.Ui)) dialogs->SetBeforeMessage({});
}

void CaseStudy::buildCaseMenu()
{
    // The case as a document, in a menu of its own before the commands of
    // the window (Alt+C; the other menu entries keep their access keys).
    QMenu* menu = menuBar()->addMenu(QStringLiteral("&Case"));
    menu->setObjectName(QStringLiteral("CaseMenu"));
    // The generic slot parameter lets each entry pass its own lambda. An empty QKeySequence means
    // the action has no shortcut.
    const auto add = [this, menu](const char* object, const QString& text, const QKeySequence& keys, auto slot) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(object));
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    add("NewCase", QStringLiteral("&New case"), QKeySequence(QStringLiteral("Ctrl+N")), [this] { newCaseDocument(); });
    add("OpenCase", QStringLiteral("&Open case\u2026"), QKeySequence(QStringLiteral("Ctrl+O")), [this] { openCase(); });
    recentMenu_ = menu->addMenu(QStringLiteral("&Recent cases"));
    recentMenu_->setObjectName(QStringLiteral("RecentCases"));
    // The submenu is rebuilt every time it opens, so it lists the files remembered since.
    connect(recentMenu_, &QMenu::aboutToShow, this, &CaseStudy::updateRecentMenu);
    menu->addSeparator();
    add("SaveCase", QStringLiteral("&Save case"), QKeySequence(QStringLiteral("Ctrl+S")), [this] { saveCase(); });
    add("SaveCaseAs", QStringLiteral("Save case &as\u2026"), QKeySequence(QStringLiteral("Ctrl+Shift+S")),
        [this] { saveCaseAs(); });
    menu->addSeparator();
    add("ExportPdf", QStringLiteral("&Export PDF\u2026"), QKeySequence(), [this] { exportPdf(); });
    add("CopyResult", QStringLiteral("&Copy result"), QKeySequence(QStringLiteral("Ctrl+Shift+C")),
        [this] { copyResult(); });
    // The submenu is also filled once at build time, before it is first opened.
    updateRecentMenu();
}

void CaseStudy::buildMenus()
{
    for (const CommandEntry& entry : kMenus) {
        // These are menu-bar entries with no menu under them, so clicking one runs its command
        // directly.
        QAction* action = menuBar()->addAction(QString::fromLatin1(entry.Text));
        action->setObjectName(QString::fromLatin1(entry.Object));
        connect(action, &QAction::triggered, this, entry.Command);
        // Only the print entry gets a shortcut here; the toolbar's print action has none, so
        // Ctrl+P belongs to this action alone.
        if (entry.Command == &CaseStudy::printCommand) action->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    }
    // F1 opens Help, wherever the focus is in the window.
    auto* help = new QAction(QStringLiteral("Help"), this);
    help->setObjectName(QStringLiteral("HelpKey"));
    help->setShortcut(QKeySequence::HelpContents);
    // The window context lets F1 work while focus is in any child. Adding the action to the window
    // makes the shortcut live although it sits in no menu.
    help->setShortcutContext(Qt::WindowShortcut);
    connect(help, &QAction::triggered, this, &CaseStudy::helpRequested);
    addAction(help);
}

void CaseStudy::buildToolbar()
{
    QToolBar* toolbar = addToolBar(QStringLiteral("Commands"));
    toolbar->setObjectName(QStringLiteral("Toolbar"));
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setIconSize(QSize(24, 24));
    // Hiding the toggle action keeps the toolbar from being switched off through the context menu.
    toolbar->toggleViewAction()->setVisible(false);
    for (const CommandEntry& entry : kToolbar) {
        const QString name = QString::fromLatin1(entry.Text);
        // The icon path comes from the entry's picture, so "exit" becomes ":/case/exit.svg".
        QAction* action = toolbar->addAction(QIcon(QStringLiteral(":/case/%1.svg").arg(QLatin1String(entry.Picture))), name);
        action->setObjectName(QString::fromLatin1(entry.Object));
        action->setToolTip(QString::fromLatin1(entry.Tip));
        QWidget* button = toolbar->widgetForAction(action);
        // The button gets the same object name as its action, so either one can be found under
        // that name.
        button->setObjectName(QString::fromLatin1(entry.Object));
        button->setAccessibleName(name);
        connect(action, &QAction::triggered, this, entry.Command);
    }
}

void CaseStudy::buildContent()
{
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ContentScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);  // a click on a label leaves the focus where it was
    scroll->setWidgetResizable(true);
    content_ = new QFrame;
    content_->setObjectName(QStringLiteral("Frame111"));
    // The content frame is placed in a stage widget, and the scroll area shows that stage.
    stage_ = new ContentStage(content_, scroll);
    scroll->setWidget(stage_);
    // The first case on the first tab; the cases of heirs who died before
    // the division follow on tabs of their own. One case shows no tab bar.
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("CaseTabs"));
    tabs_->setDocumentMode(true);
    // Auto-hide keeps the tab bar out of sight while the first tab is the only one.
    tabs_->setTabBarAutoHide(true);
    tabs_->addTab(scroll, QStringLiteral("First case"));
    setCentralWidget(tabs_);
    // Switching tabs recomputes the later cases' candidates and inherited amounts.
    connect(tabs_, &QTabWidget::currentChanged, this, [this] { refreshFamily(); });

    estate_ = new EstateFrame(content_);
    heirs_ = new HeirFrame(content_);
    classTwo_ = new ClassTwoFrame(content_);
    results_ = new ResultsPanel(content_);
    auto* left = new QVBoxLayout;
    left->addWidget(estate_);
    left->addWidget(heirs_);
    left->addWidget(classTwo_);
    left->addStretch(1);
    auto* layout = new QHBoxLayout(content_);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(left);
    // A stretch of 1 gives the results panel all the spare width.
    layout->addWidget(results_, 1);

    for (int slot = 0; slot < HeirSlot::Count; ++slot) {
        // Each slot's box and label come from whichever frame owns it, checking the heir frame
        // first. A slot that neither frame provides stays null, and showBoxes and currentCase skip
        // it.
        boxes_[slot] = heirs_->box(slot) ? heirs_->box(slot) : estate_->box(slot);
        labels_[slot] = heirs_->label(slot) ? heirs_->label(slot) : estate_->label(slot);
    }

    connect(heirs_, &HeirFrame::labelDoubleClicked, this, &CaseStudy::dispatchHeirLabel);
    connect(estate_, &EstateFrame::labelDoubleClicked, this, &CaseStudy::dispatchHeirLabel);
    connect(heirs_, &HeirFrame::boxDoubleClicked, this, &CaseStudy::toggleBox);
    connect(estate_, &EstateFrame::boxDoubleClicked, this, &CaseStudy::toggleBox);
    // Any typed change drops the new-case border and refreshes the title, the modified mark and
    // the chain.
    const auto boxChanged = [this] {
        heirs_->setNewCaseBorder(false);
        updateCaseState();
    };
    connect(heirs_, &HeirFrame::boxTextChanged, this, boxChanged);
    connect(estate_, &EstateFrame::boxTextChanged, this, boxChanged);
    for (int k = 0; k < ClassTwoBoxCount; ++k)
        connect(classTwo_->checkBox(k), &QCheckBox::toggled, this, &CaseStudy::updateCaseState);
    // A name typed into the table is kept once the editor has closed.
    connect(results_->settlement(), &SettlementViews::personNameEdited, this,
            [this](int, const QString& heir, int person, const QString& name) { personNameEdited(heir, person, name); },
            Qt::QueuedConnection);
    // A right-click on a person in the first case's table offers the later-death action.
    installPersonMenu(results_->settlement());
    connect(heirs_, &HeirFrame::newCaseClicked, this, &CaseStudy::startNewCase);
    connect(classTwo_, &ClassTwoFrame::helpDoubleClicked, this, &CaseStudy::showClassTwoHelp);
    connect(results_->fullReport(), &QToolButton::clicked, this, &CaseStudy::runFullReport);
    connect(results_->executionCount(), &ActiveLabel::doubleClicked, this, &CaseStudy::showExecutionCount);
    connect(results_->languages(), &LanguageSelector::selected, this, &CaseStudy::selectCaptionLanguage);
}

void CaseStudy::buildStatusBar()
{
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    // The third panel starts empty until setHijriDateText fills it.
    const char* const texts[] = {"Vazoz's/ Inheritance as per Muslim law", "Kordavelle", ""};
    for (int n = 0; n < 3; ++n) {
        auto* panel = new QLabel(QString::fromLatin1(texts[n]), this);
        panel->setObjectName(QStringLiteral("Panel%1").arg(n + 1));
        panel->setTextFormat(Qt::PlainText);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setContentsMargins(4, 0, 4, 0);
        // The first panel stretches across the free width; the other two are permanent panels at
        // the right.
        if (n == 0)
            statusBar()->addWidget(panel, 1);
        else
            statusBar()->addPermanentWidget(panel);
        panels_[n] = panel;
    }
}

void CaseStudy::load()
{
    // This loads the window's state into the session; the names are then wiped from the session's
    // boxes.
    LoadCaseWindow(session_);
    // A window that loads afresh names nobody.
    for (auto& names : session_.Boxes.Names) names.clear();
    {
        // Signals are blocked while the list is filled and its index is set.
        const QSignalBlocker blocker(genderList());
        genderList()->addItems({QStringLiteral("Male"), QStringLiteral("Female")});
        genderList()->setCurrentIndex(session_.Boxes.GenderIndex);
    }
    // The slot is connected only after the list is filled, so loading runs no gender command.
    connect(genderList(), &QComboBox::currentIndexChanged, this, &CaseStudy::genderChanged);
    showView();
    showBoxes();
    // The window always opens with Urdu captions, whatever language was stored earlier.
    selectCaptionLanguage(CaptionLanguage::Urdu);
    results_->fullReport()->showNormalPicture();
    placeContent();
}

void CaseStudy::setHijriDateText(const QString& text) { panels_[2]->setText(text); }

QComboBox* CaseStudy::genderList() const { return estate_->genderList(); }

CaptionLanguage CaseStudy::captionLanguage() const { return results_->languages()->current(); }

SettlementViews* CaseStudy::settlementViews() const { return results_->settlement(); }

template <typename Command>
void CaseStudy::run(Command&& command)
{
    // The typed form is copied first, so the command sees what is on screen rather than the
    // session's older boxes.
    copyInputs();
    // A settlement is shown only for the full report that made it.
    settlementShown_ = false;
    auto* dialogs = dynamic_cast<QtDialogs*>(&session_.Ui);
    // The dialogs, when they are QtDialogs, bracket the command with BeginCommand and EndCommand.
    if (dialogs) dialogs->BeginCommand();
    // A run-time failure that no step of the command catches is reported with
    // its number and description, and the program goes on.
    try {
        command(session_);
    } catch (const RuntimeFailure& failure) {
        // The message is the formatted failure number, a CR-LF line break, then the description.
        session_.Message(FormatCount(failure.Number()) + "\r\n" + failure.Description(), MessageIcon::None);
    } catch (const std::exception& failure) {
        session_.Message(failure.what(), MessageIcon::None);
    }
    if (dialogs) dialogs->EndCommand();
    // The refresh runs whether or not the command threw, so the window shows whatever the session
    // holds afterwards.
    showView();
    showBoxes();
    // Commands can rewrite the boxes, so the title, modified mark and chain are brought up to
    // date.
    updateCaseState();
}

void CaseStudy::copyInputs()
{
    session_.Boxes = currentCase();
}

void CaseStudy::showView()
{
    CaseView& view = session_.View;
    results_->title()->setText(Q(view.Label2));
    ResultsPanel::ShowPaneText(results_->explanation(), Q(view.Text2));
    ResultsPanel::ShowPaneText(results_->report(), Q(view.Text3));
    // The report pane and the explanation pane exclude each other: exactly one of them is visible.
    results_->report()->setVisible(view.Text3Visible);
    results_->explanation()->setVisible(!view.Text3Visible);
    // The table shows only when a full report produced it and the report pane is the one showing.
    results_->showSettlement(settlementShown_ && view.Text3Visible);
    results_->share()->setText(Q(view.Label3));
    results_->executionCount()->setText(Q(view.ExecutionCountCaption));
    panels_[0]->setText(Q(view.StatusPanel1));
    // Red from the view paints both panes red; any other colour value paints them black.
    const QColor colour = view.Colour == PaneColour::Red ? QColor(Qt::red) : QColor(Qt::black);
    ResultsPanel::SetPaneColour(results_->explanation(), colour);
    ResultsPanel::SetPaneColour(results_->report(), colour);
    heirs_->setTitle(Q(view.HeirFrameCaption));
    heirs_->setSpouseCaption(Q(view.SpouseCaption));
    if (view.FocusSlot) {
        // A requested focus slot is applied once and then reset, so later refreshes do not move
        // the focus again.
        if (CaseBox* target = box(*view.FocusSlot)) target->setFocus(Qt::OtherFocusReason);
        view.FocusSlot.reset();
    }
}

void CaseStudy::showBoxes()
{
    const InputBoxes& boxes = session_.Boxes;
    for (int slot = 0; slot < HeirSlot::Count; ++slot) {
        if (!boxes_[slot]) continue;
        const QString text = Q(boxes.Text[slot]);
        // Only text that differs is set, so unchanged boxes keep their cursor and emit no
        // textChanged.
        if (boxes_[slot]->text() != text) boxes_[slot]->setText(text);
    }
    // setChecked emits toggled only on a real change, and that runs updateCaseState through the
    // connection made in buildContent.
    for (int k = 0; k < ClassTwoBoxCount; ++k) classTwo_->checkBox(k)->setChecked(boxes.Ticked[k]);
    if (genderList()->currentIndex() != boxes.GenderIndex) {
        // The signal is blocked so setting the index does not start genderChanged, and with it
        // another command.
        const QSignalBlocker blocker(genderList());
        genderList()->setCurrentIndex(boxes.GenderIndex);
    }
}

void CaseStudy::dispatchHeirLabel(int slot)
{
    run([slot](CaseSession& s) { DispatchHeirLabel(s, slot); });
}

void CaseStudy::toggleBox(int slot)
{
    run([slot](CaseSession& s) { ToggleBox(s, slot); });
}

void CaseStudy::showExecutionCount() { run(ShowExecutionCount); }
void CaseStudy::runFullReport()
{
    // The settlement is computed after run(), from the session the report left behind; run() has
    // already cleared settlementShown_.
    run(CreateSaveFullReport);
    showSettlement();
}
void CaseStudy::saveResults() { run(SaveResults); }
void CaseStudy::openResult() { run(OpenResult); }
void CaseStudy::showClassTwoHelp() { run(ShowClassTwoHelp); }
void CaseStudy::startNewCase()
{
    run([](CaseSession& s) {
        // After NewCase, the names of every heir slot are cleared inside the same command, before
        // the window is refreshed.
        NewCase(s);
        // Every heir box is "0" again: its persons' names go with it.
        for (int slot = 0; slot < HeirSlot::Count; ++slot)
            if (IsHeirSlot(slot)) s.Boxes.Names[slot].clear();
    });
}

void CaseStudy::printCommand() { printResult(); }

void CaseStudy::goBack()
{
    // The case may be kept with unsaved changes; the window is only hidden, so it still holds the
    // case when shown again.
    if (!maySetCaseAside()) return;
    hide();
    emit backRequested();
}


void CaseStudy::genderChanged(int index)
{
    run([index](CaseSession& s) {
        // SwitchGender runs first, and then the spouse count and the result texts are reset in the
        // same command.
        SwitchGender(s, index);
        // The one spouse box now stands for the other spouse: the count
        // typed for the one and the share shown for the old case do not
        // carry over to it.
        s.Boxes.Text[HeirSlot::Spouse] = "0";
        s.View.Label2 = "PROGRAM EXECUTION RESULTS";
        s.View.Text2.clear();
        s.View.Text3.clear();
        s.View.Label3.clear();
    });
    // The captions depend on the new gender, so they are redrawn after the command has finished.
    showCaptions();
}

void CaseStudy::showCaptions()
{
    heirs_->showCaptions(CaptionsFor(captionLanguage(), session_.Boxes.Gender()));
}

void CaseStudy::selectCaptionLanguage(CaptionLanguage mode)
{
    // Captions only: the gender, the boxes and the ticks stay as they are.
    classTwo_->showOverlays(OverlaysFor(mode));
    results_->languages()->setCurrent(mode);
    results_->settlement()->setCaptionLanguage(mode);
    showCaptions();
    // The chosen language is stored after the overlays, the selector, the table and the heir
    // captions have all switched.
    StoreCaptionLanguage(mode);
}

void CaseStudy::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open when the user cancels or the save fails.
    if (!maySetCaseAside()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    // closedByCloseBox is emitted only when the base left the event accepted.
    if (event->isAccepted()) emit closedByCloseBox();
}

void CaseStudy::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Entering or leaving the maximized state re-places the content under the toolbar.
    if (event->type() == QEvent::WindowStateChange) placeContent();
}

void CaseStudy::placeContent()
{
    // The content fills the room below the toolbar in every state.
    stage_->place();
}

// ---------------------------------------------------------------- the settlement

void CaseStudy::showSettlement()
{
    // The flag is reset before recomputing, so a failure leaves no table from an older report on
    // show.
    settlementShown_ = false;
    // A settlement is attempted only when the inputs passed (error flag 0) and the report pane is
    // showing.
    if (session_.InputErrorFlag == 0 && session_.View.Text3Visible) {
        try {
            const settlement::Settlement s = settlement::ComputeSettlement(session_);
            // A table is shown only without a decision failure, and only if there are rows or the
            // estate is insolvent. An empty, solvent result therefore shows nothing.
            if (s.DecisionFailure.empty() && (!s.Rows.empty() || s.Insolvent)) {
                results_->settlement()->setCaptionLanguage(captionLanguage());
                results_->settlement()->setSettlement(s, KindsFromSession(session_, s));
                // The nameless key of the reported case is kept, so editing names later does not
                // make the report stale.
                reportCase_ = CaseKey(currentCase());
                settlementShown_ = true;
            }
        } catch (const std::exception& failure) {
            say(QString::fromUtf8(failure.what()), MessageIcon::None);
        }
    }
    results_->showSettlement(settlementShown_ && session_.View.Text3Visible);
}

void CaseStudy::personNameEdited(const QString& heir, int person, const QString& name)
{
    if (!settlementShown_) return;
    // Nothing is redrawn when the name is not stored.
    if (!StorePersonName(session_, heir.toStdString(), person, name.toStdString())) return;
    // The names change the persons' captions only; the rest of the
    // settlement is that of the report shown.
    const settlement::Settlement s = settlement::ComputeSettlement(session_);
    // The table is rebuilt from the session so it shows the new name, and the modified mark then
    // picks up the change.
    results_->settlement()->setSettlement(s, KindsFromSession(session_, s));
    updateCaseState();
}

bool CaseStudy::reportIsCurrent() const
{
    // The report counts as current when its table is shown, the report pane is visible, and the
    // typed case, names aside, equals the one reported.
    return settlementShown_ && session_.View.Text3Visible && reportCase_ == CaseKey(currentCase());
}

bool CaseStudy::ensureReport()
{
    // A fresh report runs only when needed. The check is repeated because a report can end without
    // showing a table, for example on invalid input.
    if (!reportIsCurrent()) runFullReport();
    return reportIsCurrent();
}

ResultDocumentContent CaseStudy::resultContent() const
{
    ResultDocumentContent content;
    // The settlement comes from the table's model, so it is the one on screen, names included.
    content.Settlement = results_->settlement()->model()->settlement();
    content.Language = captionLanguage();
    content.DeceasedName = Q(session_.Boxes.Text[HeirSlot::DeceasedName]).trimmed();
    // The document is dated with today's local date.
    content.Date = QDate::currentDate();
    content.ReportText = Q(session_.View.Text3);
    return content;
}

bool CaseStudy::printResult()
{
    if (!ensureReport()) return false;
    return PrintResult(this, resultContent());
}

bool CaseStudy::exportPdf()
{
    if (!ensureReport()) return false;
    QString name = Q(session_.Boxes.Text[HeirSlot::DeceasedName]).trimmed();
    // Without a deceased name, the suggested file name is "Result".
    if (name.isEmpty()) name = QStringLiteral("Result");
    // chooseSaveTarget handles the folder, the dialog and the overwrite question, and returns
    // empty on any refusal.
    const QString target = chooseSaveTarget(name, "PDF documents (*.pdf)", "*.pdf");
    if (target.isEmpty()) return false;
    QString error;
    if (!WriteResultPdf(target, resultContent(), &error)) {
        say(error, MessageIcon::Exclamation);
        return false;
    }
    return true;
}

bool CaseStudy::copyResult()
{
    if (!ensureReport()) return false;
    // The table's own settlement is copied in the caption language shown.
    CopySettlementToClipboard(results_->settlement()->model()->settlement(), captionLanguage());
    return true;
}

// ---------------------------------------------------------------- successive deaths

namespace {

// "5833.33" -> paise.
long long PaiseOfAmount(const std::string& amount)
{
    // For example, "5833.33" gives 5833*100 + 33 = 583333, "12.5" pads "5" to "50" for 1250, and
    // "-7.05" gives -705. Any digits past the second decimal are dropped.
    QString text = QString::fromStdString(amount).trimmed();
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative) text.remove(0, 1);
    const QStringList parts = text.split(QLatin1Char('.'));
    long long paise = parts.value(0).toLongLong() * 100;
    if (parts.size() > 1) paise += parts[1].left(2).leftJustified(2, QLatin1Char('0')).toLongLong();
    return negative ? -paise : paise;
}

QString AmountOfPaise(long long paise)
{
    // Whole rupees and two zero-padded paise digits are grouped by GroupIndian; for example, 1250
    // becomes "12.50" before grouping.
    return QString::fromStdString(settlement::GroupIndian(
        QStringLiteral("%1.%2").arg(paise / 100).arg(paise % 100, 2, 10, QLatin1Char('0')).toStdString()));
}

}  // namespace

void CaseStudy::installPersonMenu(SettlementViews* views)
{
    QTreeView* table = views->table();
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is built from the index under the cursor, shown modally at the cursor's global
    // position, and deleted afterwards.
    connect(table, &QWidget::customContextMenuRequested, this, [this, views, table](const QPoint& at) {
        QMenu* menu = personMenu(views, table->indexAt(at));
        if (!menu) return;
        menu->exec(table->viewport()->mapToGlobal(at));
        menu->deleteLater();
    });
}

QMenu* CaseStudy::personMenu(SettlementViews* views, const QModelIndex& index)
{
    if (!views || !index.isValid()) return nullptr;
    const settlement::Settlement& s = views->model()->settlement();
    // A top-level index is an heir row, with person 0. For a child index the parent row is the
    // heir and the child's own row is the person.
    int row = index.row();
    int person = 0;
    if (index.parent().isValid()) {
        row = index.parent().row();
        person = index.row();
    }
    // Indices outside the settlement's rows give no menu.
    if (row < 0 || row >= static_cast<int>(s.Rows.size())) return nullptr;
    const settlement::Row& heirRow = s.Rows[row];
    // A row of one person stands for him; a row of several offers its persons.
    if (!index.parent().isValid() && heirRow.Persons.size() != 1) return nullptr;
    if (person < 0 || person >= static_cast<int>(heirRow.Persons.size())) return nullptr;
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PersonMenu"));
    QAction* died = menu->addAction(QStringLiteral("Died before the division\u2026"));
    died->setObjectName(QStringLiteral("DiedBeforeDivision"));
    const QString heir = QString::fromStdString(heirRow.Heir);
    // The heir's name is captured rather than the row, so the row is looked up again when the
    // action is chosen.
    connect(died, &QAction::triggered, this, [this, views, heir, person] { diedBeforeDivision(views, heir, person); });
    return menu;
}

QString CaseStudy::askPersonName(const QString& caption)
{
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("PersonNameDialog"));
    dialog.setWindowTitle(QStringLiteral("Name the person"));
    dialog.setLabelText(QStringLiteral("%1 has no name yet. The cases are joined by the names of their persons: "
                                       "give %1 a name.")
                            .arg(caption));
    dialog.setTextValue(QString());
    // Cancelling returns an empty name, which the caller treats as giving up.
    if (dialog.exec() != QDialog::Accepted) return {};
    // The answer is trimmed, so a name of only spaces is empty as well.
    return dialog.textValue().trimmed();
}

LaterCasePage* CaseStudy::diedBeforeDivision(SettlementViews* views, const QString& heir, int person)
{
    if (!views) return nullptr;
    const settlement::Settlement& s = views->model()->settlement();
    const settlement::Row* heirRow = nullptr;
    for (const settlement::Row& r : s.Rows)
        if (QString::fromStdString(r.Heir) == heir) heirRow = &r;
    if (!heirRow || person < 0 || person >= static_cast<int>(heirRow->Persons.size())) return nullptr;

    // The case the table belongs to: the first, or a later deceased's.
    LaterCasePage* owner = nullptr;
    for (LaterCasePage* page : laterPages_)
        if (page->settlementViews() == views) owner = page;
    // On a later page, index 1 of its gender list means female and anything else male. The first
    // case uses the typed form.
    DeceasedGender caseGender = owner ? (owner->genderList()->currentIndex() == 1 ? DeceasedGender::Female
                                                                                 : DeceasedGender::Male)
                                      : currentCase().Gender();

    const std::string heirName = heir.toStdString();
    const int count = static_cast<int>(heirRow->Persons.size());
    QString name = QString::fromStdString(heirRow->Persons[person].Name);
    // A person counts as unnamed while the name still equals the default caption for position
    // person+1 of count.
    const bool named = name.toStdString() != settlement::PersonCaption(heirName, person + 1, count);
    const int slot = CaptionOfRow(heirName).Slot;
    if (!named) {
        // The cases are joined by typed names only: the person is named first.
        const QString caption = name;
        name = askPersonName(caption);
        if (name.isEmpty()) return nullptr;
        // A name containing ";" is refused, since the case file uses that sign to separate names.
        if (name.contains(QLatin1Char(';'))) {
            say(QStringLiteral("A name cannot hold \";\": it separates the names in a case file."),
                MessageIcon::Exclamation);
            return nullptr;
        }
        if (owner) {
            // The name is stored in the page that owns the table; a refusal there cancels the
            // whole action.
            if (!owner->storeName(slot, person, name)) return nullptr;
        } else {
            if (!StorePersonName(session_, heirName, person, name.toStdString())) return nullptr;
            // The first case's table is recomputed so it shows the new name at once.
            const settlement::Settlement again = settlement::ComputeSettlement(session_);
            results_->settlement()->setSettlement(again, KindsFromSession(session_, again));
        }
    }
    // A tab already opened for this name is shown instead of adding a second one.
    for (LaterCasePage* page : laterPages_)
        if (page->deceasedName() == name) {
            tabs_->setCurrentWidget(page);
            updateCaseState();
            return page;
        }

    // His case: no heirs yet, no property of his own; his gender from his
    // place in the earlier case.
    LaterCase later;
    later.Name = name.toStdString();
    // Every heir slot and every estate amount starts at "0", so the later case begins empty.
    for (int k = 0; k < HeirSlot::Count; ++k)
        if (IsHeirSlot(k)) later.Boxes.Text[k] = "0";
    for (int k : {int(HeirSlot::GrossEstate), int(HeirSlot::FuneralExpenses), int(HeirSlot::Debts),
                  int(HeirSlot::Wills), int(HeirSlot::NetEstate)})
        later.Boxes.Text[k] = "0";
    later.Boxes.Text[HeirSlot::DeceasedName] = later.Name;
    const DeceasedGender gender =
        slot >= 0 ? GenderOfHeir(slot, caseGender) : DeceasedGender::Female;  // the grandmothers
    // Female maps to gender index 1 and male to 0, matching the gender list.
    later.Boxes.GenderIndex = gender == DeceasedGender::Female ? 1 : 0;
    LaterCasePage* page = addLaterPage(later);
    tabs_->setCurrentWidget(page);
    updateCaseState();
    return page;
}

LaterCasePage* CaseStudy::addLaterPage(const LaterCase& later)
{
    auto* page = new LaterCasePage(QString::fromStdString(later.Name));
    page->setLaterCase(later);
    // The final-shares tab is created once, with the first later case, and starts empty.
    if (!finalPage_) {
        finalPage_ = new FinalSharesPage;
        finalPage_->setResult(nullptr);
        tabs_->addTab(finalPage_, QStringLiteral("Final shares"));
    }
    // Each later case is inserted just before the final tab, so that tab always stays last.
    tabs_->insertTab(tabs_->indexOf(finalPage_), page, page->deceasedName());
    laterPages_.push_back(page);
    installPersonMenu(page->settlementViews());
    connect(page, &LaterCasePage::changed, this, &CaseStudy::updateCaseState);
    connect(page, &LaterCasePage::computeRequested, this, [this] { computeSuccession(); });
    connect(page, &LaterCasePage::removeRequested, this, [this, page] { removeLaterPage(page); });
    // A new later case invalidates any computed chain, and then every page's candidates are
    // refreshed.
    clearSuccession();
    refreshFamily();
    return page;
}

void CaseStudy::removeLaterPage(LaterCasePage* page)
{
    const auto found = std::find(laterPages_.begin(), laterPages_.end(), page);
    // A page that is not in the list is left untouched.
    if (found == laterPages_.end()) return;
    laterPages_.erase(found);
    tabs_->removeTab(tabs_->indexOf(page));
    // deleteLater is used because this call can come from the page's own removeRequested signal.
    page->deleteLater();
    // When the last later case goes, the final tab goes with it.
    if (laterPages_.empty() && finalPage_) {
        tabs_->removeTab(tabs_->indexOf(finalPage_));
        finalPage_->deleteLater();
        finalPage_ = nullptr;
    }
    clearSuccession();
    refreshFamily();
    updateCaseState();
}

// Removing from the back reuses removeLaterPage, so each removal also updates tabs, the chain and
// the state.
void CaseStudy::clearLaterPages()
{
    while (!laterPages_.empty()) removeLaterPage(laterPages_.back());
}

std::vector<LaterCase> CaseStudy::laterCases() const
{
    std::vector<LaterCase> later;
    // The later cases are collected in tab order, which is the order they are saved and computed
    // in.
    for (const LaterCasePage* page : laterPages_) later.push_back(page->laterCase());
    return later;
}

void CaseStudy::refreshFamily()
{
    // The persons each later deceased may take as heirs, and what he
    // inherited as the settlements shown say it (the chain's own figures
    // once it is computed).
    std::vector<KnownCase> known;
    // known grows in tab order, so each page's candidates come from the first case and the pages
    // before it only.
    const InputBoxes first = currentCase();
    known.push_back({first.Text[HeirSlot::DeceasedName], first});
    std::vector<const settlement::Settlement*> shown;
    if (settlementShown_) shown.push_back(&results_->settlement()->model()->settlement());
    for (LaterCasePage* page : laterPages_) {
        const std::string name = page->deceasedName().toStdString();
        page->setCandidates(FamilyCandidates(known, name));
        // The inherited amount is recomputed only while the page's own table is not shown.
        if (!page->settlementViews()->isVisible() && !page->settlementViews()->isVisibleTo(page)) {
            long long paise = 0;
            for (const settlement::Settlement* s : shown)
                for (const settlement::Row& row : s->Rows)
                    for (const settlement::Person& p : row.Persons)
                        if (p.Name == name) paise += PaiseOfAmount(p.Amount);
            page->setInherited(AmountOfPaise(paise));
        }
        const LaterCase later = page->laterCase();
        known.push_back({later.Name, later.Boxes});
        // A page's own table joins the sources only if it is visible within the page, and then
        // only for the pages after it.
        if (page->settlementViews()->isVisibleTo(page)) shown.push_back(&page->settlementViews()->model()->settlement());
    }
}

void CaseStudy::clearSuccession()
{
    // Clearing chainCase_ tells updateCaseState that no chain is shown.
    chainCase_.clear();
    for (LaterCasePage* page : laterPages_) page->showSettlement(nullptr);
    if (finalPage_) finalPage_->setResult(nullptr);
}

bool CaseStudy::computeSuccession()
{
    // Without later cases there is no chain to compute.
    if (laterPages_.empty()) return false;
    clearSuccession();
    // The first case as its full report validated it.
    if (!ensureReport()) return false;
    settlement::SuccessionResult result;
    auto* dialogs = dynamic_cast<QtDialogs*>(&session_.Ui);
    // The refresher is removed while the chain is computed, so messages it raises do not push the
    // session's boxes over the typed form; it is restored afterwards.
    if (dialogs) dialogs->SetBeforeMessage({});
    try {
        result = settlement::ComputeSuccession(session_, laterCases(), session_.Ui);
    } catch (const std::exception& failure) {
        // A thrown exception becomes a failed result carrying its message.
        result = {};
        result.Error = failure.what();
    }
    if (dialogs) {
        dialogs->SetBeforeMessage([this] {
            showView();
            showBoxes();
        });
    }
    if (!result.Ok) {
        say(QStringLiteral("The estate could not be divided after the later deaths.\n\n%1")
                .arg(QString::fromStdString(result.Error)),
            MessageIcon::Critical);
        // Even on failure the family is refreshed, so inherited amounts fall back to the tables
        // shown.
        refreshFamily();
        return false;
    }
    // Pages and results are paired by index, up to the shorter of the two lists.
    for (std::size_t k = 0; k < laterPages_.size() && k < result.Later.size(); ++k)
        laterPages_[k]->showSettlement(&result.Later[k]);
    finalPage_->setResult(&result);
    // The chain records the case text it was computed for; updateCaseState clears the chain as
    // soon as the typed text differs.
    chainCase_ = CaseText(currentCase(), laterCases());
    refreshFamily();
    tabs_->setCurrentWidget(finalPage_);
    return true;
}

// ---------------------------------------------------------------- the document

InputBoxes CaseStudy::currentCase() const
{
    InputBoxes boxes = session_.Boxes;  // the names are kept there
    for (int slot = 0; slot < HeirSlot::Count; ++slot)
        if (boxes_[slot]) boxes.Text[slot] = boxes_[slot]->text().toStdString();
    // Any index other than 1 is stored as 0.
    boxes.GenderIndex = genderList()->currentIndex() == 1 ? 1 : 0;
    for (int k = 0; k < ClassTwoBoxCount; ++k) boxes.Ticked[k] = classTwo_->checkBox(k)->isChecked();
    return boxes;
}

bool CaseStudy::isCaseModified() const
{
    // The whole document is compared as file text, later cases included, against the saved
    // baseline.
    return CaseText(currentCase(), laterCases()) != CaseText(savedCase_, savedLater_);
}

QString CaseStudy::caseDisplayName() const
{
    // Without a path the case is called "Untitled"; otherwise it takes the file name with its
    // extension.
    return casePath_.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(casePath_).fileName();
}

void CaseStudy::updateCaseState()
{
    // The window's own caption while no file is open; a file's name before it.
    setWindowTitle(casePath_.isEmpty() ? WindowCaption + QStringLiteral("[*]")
                                       : caseDisplayName() + QStringLiteral("[*] - ") + WindowCaption);
    // The form and the later cases read once, as the file would hold them.
    const InputBoxes typed = currentCase();
    const std::string typedText = CaseText(typed, laterCases());
    // The "[*]" placeholder in the title shows the modified mark only while the typed text differs
    // from the saved text.
    setWindowModified(typedText != CaseText(savedCase_, savedLater_));
    // A chain shown is that of the cases typed: a change puts it away.
    if (!chainCase_.empty() && chainCase_ != typedText) clearSuccession();
    if (tabs_) {
        const QString name = Q(typed.Text[HeirSlot::DeceasedName]).trimmed();
        // The first tab carries the trimmed deceased name, or "First case" when that is empty.
        tabs_->setTabText(0, name.isEmpty() ? QStringLiteral("First case") : name);
    }
}

void CaseStudy::setCase(const InputBoxes& boxes, const QString& path, const std::vector<LaterCase>& later)
{
    // The lambda captures by reference, which holds because run() executes it before returning.
    run([&boxes](CaseSession& s) {
        // As the window loads, then the case's boxes, gender, ticks and names.
        LoadCaseWindow(s);
        s.Boxes = boxes;
        // SwitchGender runs after the boxes are set, so it acts on the loaded case's gender index.
        SwitchGender(s, boxes.GenderIndex);
    });
    showCaptions();
    heirs_->setNewCaseBorder(false);
    // The path is stored as absolute, so the title, the recent list and the folder choices all see
    // one form of it.
    casePath_ = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    // The old later pages go first, then the file's later cases are added in order.
    clearLaterPages();
    for (const LaterCase& section : later) addLaterPage(section);
    tabs_->setCurrentIndex(0);
    // The baseline is taken after everything has loaded, so an opened case starts unmodified.
    savedCase_ = currentCase();
    savedLater_ = laterCases();
    updateCaseState();
}

MessageAnswer CaseStudy::say(const QString& text, MessageIcon icon, MessageButtons buttons)
{
    // The window already shows what it holds: the refresher that puts the
    // session's boxes back into the window must not run over what was typed
    // since the last command.
    auto* dialogs = dynamic_cast<QtDialogs*>(&session_.Ui);
    if (dialogs) dialogs->SetBeforeMessage({});
    const MessageAnswer answer = session_.Ui.Message(text.toStdString(), icon, buttons);
    if (dialogs) {
        dialogs->SetBeforeMessage([this] {
            showView();
            showBoxes();
        });
    }
    return answer;
}

bool CaseStudy::maySetCaseAside()
{
    if (!isCaseModified()) return true;
    const MessageAnswer answer = say(QStringLiteral("Save the changes to the case \"%1\"?").arg(caseDisplayName()),
                                     MessageIcon::Exclamation, MessageButtons::SaveDiscardCancel);
    // Yes saves, and a failed or cancelled save returns false, so the case is not set aside.
    if (answer == MessageAnswer::Yes) return saveCase();
    // Discard: the case goes unsaved. After Back it is still in the window,
    // changed, and the question comes again when it is closed or the
    // program ends.
    return answer == MessageAnswer::No;
}

bool CaseStudy::newCaseDocument()
{
    if (!maySetCaseAside()) return false;
    // The new case is the empty form with no path and no later cases.
    setCase(InputBoxes{}, QString());
    return true;
}

bool CaseStudy::openCase()
{
    QString folder = casePath_.isEmpty() ? QString() : QFileInfo(casePath_).absolutePath();
    // The folder is the open case's folder, else the most recent case's folder, else the results
    // folder.
    if (folder.isEmpty() && !RecentCases().isEmpty()) folder = QFileInfo(RecentCases().first()).absolutePath();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QString::fromStdString(session_.ResultsFolder.string());
    const std::optional<std::string> chosen = session_.Ui.AskOpenFile(folder.toStdString(), CaseFilterName, CaseOpenPattern);
    // A cancelled or empty choice opens nothing.
    if (!chosen || chosen->empty()) return false;
    return openCaseFile(QString::fromStdString(*chosen));
}

bool CaseStudy::openCaseFile(const QString& path)
{
    // The file is read before the case shown is set aside: a file that
    // cannot be opened leaves the window as it is.
    const CaseFileOpened opened = OpenCaseFile(path);
    if (!opened.Ok) {
        say(QStringLiteral("The case file could not be opened.\n\n%1").arg(opened.Error), MessageIcon::Critical);
        return false;
    }
    if (!maySetCaseAside()) return false;
    setCase(opened.Boxes, path, opened.Later);
    // The absolute path set by setCase is the one remembered.
    RememberRecentCase(casePath_);
    return true;
}

QString CaseStudy::chooseSaveTarget(const QString& suggestedName, const char* filterName, const char* pattern)
{
    QString folder = casePath_.isEmpty() ? QString() : QFileInfo(casePath_).absolutePath();
    if (folder.isEmpty() && !RecentCases().isEmpty()) folder = QFileInfo(RecentCases().first()).absolutePath();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        // The results folder, made when it is missing (as for saved results).
        folder = QString::fromStdString(session_.ResultsFolder.string());
        // The results folder is created if it is missing, so the dialog can open in it.
        if (!folder.isEmpty()) QDir().mkpath(folder);
    }
    const std::optional<std::string> chosen =
        session_.Ui.AskSaveFile(folder.toStdString(), suggestedName.toStdString(), filterName, pattern);
    if (!chosen || chosen->empty()) return {};
    const QString path = QString::fromStdString(*chosen);
    const QFileInfo target(path);
    // An existing file needs Yes to be replaced; No and Cancel both return empty.
    if (target.exists() && !target.isDir()) {
        const MessageAnswer answer =
            say(QStringLiteral("File with the name %1 already exists in the folder.\r\nWould you like to replace the "
                               "existing file?")
                    .arg(target.fileName()),
                MessageIcon::Exclamation, MessageButtons::YesNoCancel);
        if (answer != MessageAnswer::Yes) return {};
    }
    return path;
}

bool CaseStudy::writeCase(const QString& path)
{
    const InputBoxes boxes = currentCase();
    const std::vector<LaterCase> later = laterCases();
    QString error;
    // On failure the error is shown and the path and baseline stay as they were.
    if (!SaveCaseFile(path, boxes, later, &error)) {
        say(error, MessageIcon::Exclamation);
        return false;
    }
    casePath_ = QFileInfo(path).absoluteFilePath();
    // The baseline becomes exactly what was written, so the modified mark clears.
    savedCase_ = boxes;
    savedLater_ = later;
    RememberRecentCase(casePath_);
    updateCaseState();
    return true;
}

bool CaseStudy::saveCase()
{
    // A case without a path is saved through the Save As dialog instead.
    if (casePath_.isEmpty()) return saveCaseAs();
    return writeCase(casePath_);
}

bool CaseStudy::saveCaseAs()
{
    // An unsaved case suggests the deceased name; a saved one suggests its file's complete base
    // name, so "a.b.case" gives "a.b".
    QString name = casePath_.isEmpty() ? Q(currentCase().Text[HeirSlot::DeceasedName]).trimmed()
                                       : QFileInfo(casePath_).completeBaseName();
    if (name.isEmpty()) name = QStringLiteral("Case");
    const QString target = chooseSaveTarget(name, CaseSaveFilterName, CaseSavePattern);
    if (target.isEmpty()) return false;
    return writeCase(target);
}

void CaseStudy::updateRecentMenu()
{
    recentMenu_->clear();
    const QStringList recent = RecentCases();
    for (int i = 0; i < recent.size(); ++i) {
        const QString path = recent[i];
        // Each entry gets an access key from its number: "&1", "&2" and so on.
        QAction* action = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
        action->setObjectName(QStringLiteral("RecentCase%1").arg(i + 1));
        action->setToolTip(QDir::toNativeSeparators(path));
        action->setStatusTip(QDir::toNativeSeparators(path));
        // The path is captured by value, so each action opens the file it was built for.
        connect(action, &QAction::triggered, this, [this, path] { openCaseFile(path); });
    }
    // With no recent files, a single disabled entry says so.
    if (recent.isEmpty()) recentMenu_->addAction(QStringLiteral("No recent cases"))->setEnabled(false);
}

QString CaseStudy::DroppedCaseFile(const QMimeData* data)
{
    // Only a drag that carries exactly one URL can name a case file.
    if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
    const QUrl url = data->urls().front();
    if (!url.isLocalFile()) return {};
    const QString path = url.toLocalFile();
    // Any local file other than a directory is accepted; its extension is not checked here.
    return QFileInfo(path).isDir() ? QString() : path;
}

void CaseStudy::dragEnterEvent(QDragEnterEvent* event)
{
    // Drags that carry no single local file are left unaccepted, so the window refuses them.
    if (!DroppedCaseFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void CaseStudy::dropEvent(QDropEvent* event)
{
    const QString path = DroppedCaseFile(event->mimeData());
    if (path.isEmpty()) return;
    // The drop is accepted before the file is opened; openCaseFile still reports an unreadable
    // file and asks before setting the case aside.
    event->acceptProposedAction();
    openCaseFile(path);
}

bool CaseStudy::eventFilter(QObject* watched, QEvent* event)
{
    // A box or pane would take the file's address as text: the window takes
    // the file instead.
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        // A drag that carries no case file falls through to the base, so the child still takes
        // ordinary text drops.
        if (DroppedCaseFile(drag->mimeData()).isEmpty()) break;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = DroppedCaseFile(drop->mimeData());
        if (path.isEmpty()) break;
        drop->acceptProposedAction();
        // Returning true stops the child from inserting the file's address as text.
        openCaseFile(path);
        return true;
    }
    default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace qismora::ui
