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
#include <QLabel>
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

#include <exception>
#include <functional>

#include "case/flow.h"
#include "case/numbers.h"
#include "case/session.h"
#include "distribution/distribution.h"
#include "reports/reports.h"
#include "settlement/settlement.h"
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

namespace qismora::ui {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

const QString WindowCaption = QStringLiteral("Varuvar-e-Dizere (Case Study) - Finding shares of legal heirs/ claimants");

// The case without its persons' names: the names change the settlement's
// captions, never its shares, so a report stays the report of the case.
std::string CaseKey(InputBoxes boxes)
{
    for (auto& names : boxes.Names) names.clear();
    return CaseText(boxes);
}

struct CommandEntry {
    const char* Object;  // the element's name
    const char* Text;    // the menu caption, or the toolbar button's accessible name
    const char* Picture; // toolbar only
    const char* Tip;     // toolbar only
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
        resize(available.size());
        move(available.topLeft());
    }
    setWindowState(Qt::WindowMaximized);
    // Every message of a command stands over a window that already shows
    // what the command did before it.
    if (auto* dialogs = dynamic_cast<QtDialogs*>(&session_.Ui)) {
        dialogs->SetBeforeMessage([this] {
            showView();
            showBoxes();
        });
    }
    // A case file dropped anywhere on the window opens, also over a box or
    // a pane that takes dropped text of its own.
    setAcceptDrops(true);
    for (QWidget* child : findChildren<QWidget*>())
        if (child->acceptDrops()) child->installEventFilter(this);
    savedCase_ = currentCase();
    updateCaseState();
}

CaseStudy::~CaseStudy()
{
    if (auto* dialogs = dynamic_cast<QtDialogs*>(&session_.Ui)) dialogs->SetBeforeMessage({});
}

void CaseStudy::buildCaseMenu()
{
    // The case as a document, in a menu of its own before the commands of
    // the window (Alt+C; the other menu entries keep their access keys).
    QMenu* menu = menuBar()->addMenu(QStringLiteral("&Case"));
    menu->setObjectName(QStringLiteral("CaseMenu"));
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
    connect(recentMenu_, &QMenu::aboutToShow, this, &CaseStudy::updateRecentMenu);
    menu->addSeparator();
    add("SaveCase", QStringLiteral("&Save case"), QKeySequence(QStringLiteral("Ctrl+S")), [this] { saveCase(); });
    add("SaveCaseAs", QStringLiteral("Save case &as\u2026"), QKeySequence(QStringLiteral("Ctrl+Shift+S")),
        [this] { saveCaseAs(); });
    menu->addSeparator();
    add("ExportPdf", QStringLiteral("&Export PDF\u2026"), QKeySequence(), [this] { exportPdf(); });
    add("CopyResult", QStringLiteral("&Copy result"), QKeySequence(QStringLiteral("Ctrl+Shift+C")),
        [this] { copyResult(); });
    updateRecentMenu();
}

void CaseStudy::buildMenus()
{
    for (const CommandEntry& entry : kMenus) {
        QAction* action = menuBar()->addAction(QString::fromLatin1(entry.Text));
        action->setObjectName(QString::fromLatin1(entry.Object));
        connect(action, &QAction::triggered, this, entry.Command);
        if (entry.Command == &CaseStudy::printCommand) action->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    }
    // F1 opens Help, wherever the focus is in the window.
    auto* help = new QAction(QStringLiteral("Help"), this);
    help->setObjectName(QStringLiteral("HelpKey"));
    help->setShortcut(QKeySequence::HelpContents);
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
    toolbar->toggleViewAction()->setVisible(false);
    for (const CommandEntry& entry : kToolbar) {
        const QString name = QString::fromLatin1(entry.Text);
        QAction* action = toolbar->addAction(QIcon(QStringLiteral(":/case/%1.svg").arg(QLatin1String(entry.Picture))), name);
        action->setObjectName(QString::fromLatin1(entry.Object));
        action->setToolTip(QString::fromLatin1(entry.Tip));
        QWidget* button = toolbar->widgetForAction(action);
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
    stage_ = new ContentStage(content_, scroll);
    scroll->setWidget(stage_);
    setCentralWidget(scroll);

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
    layout->addWidget(results_, 1);

    for (int slot = 0; slot < HeirSlot::Count; ++slot) {
        boxes_[slot] = heirs_->box(slot) ? heirs_->box(slot) : estate_->box(slot);
        labels_[slot] = heirs_->label(slot) ? heirs_->label(slot) : estate_->label(slot);
    }

    connect(heirs_, &HeirFrame::labelDoubleClicked, this, &CaseStudy::dispatchHeirLabel);
    connect(estate_, &EstateFrame::labelDoubleClicked, this, &CaseStudy::dispatchHeirLabel);
    connect(heirs_, &HeirFrame::boxDoubleClicked, this, &CaseStudy::toggleBox);
    connect(estate_, &EstateFrame::boxDoubleClicked, this, &CaseStudy::toggleBox);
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
    connect(heirs_, &HeirFrame::newCaseClicked, this, &CaseStudy::startNewCase);
    connect(classTwo_, &ClassTwoFrame::helpDoubleClicked, this, &CaseStudy::showClassTwoHelp);
    connect(results_->fullReport(), &QToolButton::clicked, this, &CaseStudy::runFullReport);
    connect(results_->executionCount(), &ActiveLabel::doubleClicked, this, &CaseStudy::showExecutionCount);
    connect(results_->languages(), &LanguageSelector::selected, this, &CaseStudy::selectCaptionLanguage);
}

void CaseStudy::buildStatusBar()
{
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    const char* const texts[] = {"Vazoz's/ Inheritance as per Muslim law", "Kordavelle", ""};
    for (int n = 0; n < 3; ++n) {
        auto* panel = new QLabel(QString::fromLatin1(texts[n]), this);
        panel->setObjectName(QStringLiteral("Panel%1").arg(n + 1));
        panel->setTextFormat(Qt::PlainText);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setContentsMargins(4, 0, 4, 0);
        if (n == 0)
            statusBar()->addWidget(panel, 1);
        else
            statusBar()->addPermanentWidget(panel);
        panels_[n] = panel;
    }
}

void CaseStudy::load()
{
    LoadCaseWindow(session_);
    // A window that loads afresh names nobody.
    for (auto& names : session_.Boxes.Names) names.clear();
    {
        const QSignalBlocker blocker(genderList());
        genderList()->addItems({QStringLiteral("Male"), QStringLiteral("Female")});
        genderList()->setCurrentIndex(session_.Boxes.GenderIndex);
    }
    connect(genderList(), &QComboBox::currentIndexChanged, this, &CaseStudy::genderChanged);
    showView();
    showBoxes();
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
    copyInputs();
    // A settlement is shown only for the full report that made it.
    settlementShown_ = false;
    auto* dialogs = dynamic_cast<QtDialogs*>(&session_.Ui);
    if (dialogs) dialogs->BeginCommand();
    // A run-time failure that no step of the command catches is reported with
    // its number and description, and the program goes on.
    try {
        command(session_);
    } catch (const RuntimeFailure& failure) {
        session_.Message(FormatCount(failure.Number()) + "\r\n" + failure.Description(), MessageIcon::None);
    } catch (const std::exception& failure) {
        session_.Message(failure.what(), MessageIcon::None);
    }
    if (dialogs) dialogs->EndCommand();
    showView();
    showBoxes();
    updateCaseState();
}

void CaseStudy::copyInputs()
{
    InputBoxes& boxes = session_.Boxes;
    for (int slot = 0; slot < HeirSlot::Count; ++slot)
        if (boxes_[slot]) boxes.Text[slot] = boxes_[slot]->text().toStdString();
    boxes.GenderIndex = genderList()->currentIndex() == 1 ? 1 : 0;
    for (int k = 0; k < ClassTwoBoxCount; ++k) boxes.Ticked[k] = classTwo_->checkBox(k)->checkState() == Qt::Checked;
}

void CaseStudy::showView()
{
    CaseView& view = session_.View;
    results_->title()->setText(Q(view.Label2));
    ResultsPanel::ShowPaneText(results_->explanation(), Q(view.Text2));
    ResultsPanel::ShowPaneText(results_->report(), Q(view.Text3));
    results_->report()->setVisible(view.Text3Visible);
    results_->explanation()->setVisible(!view.Text3Visible);
    results_->showSettlement(settlementShown_ && view.Text3Visible);
    results_->share()->setText(Q(view.Label3));
    results_->executionCount()->setText(Q(view.ExecutionCountCaption));
    panels_[0]->setText(Q(view.StatusPanel1));
    const QColor colour = view.Colour == PaneColour::Red ? QColor(Qt::red) : QColor(Qt::black);
    ResultsPanel::SetPaneColour(results_->explanation(), colour);
    ResultsPanel::SetPaneColour(results_->report(), colour);
    heirs_->setTitle(Q(view.HeirFrameCaption));
    heirs_->setSpouseCaption(Q(view.SpouseCaption));
    if (view.FocusSlot) {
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
        if (boxes_[slot]->text() != text) boxes_[slot]->setText(text);
    }
    for (int k = 0; k < ClassTwoBoxCount; ++k) classTwo_->checkBox(k)->setChecked(boxes.Ticked[k]);
    if (genderList()->currentIndex() != boxes.GenderIndex) {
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
    run(CreateSaveFullReport);
    showSettlement();
}
void CaseStudy::saveResults() { run(SaveResults); }
void CaseStudy::openResult() { run(OpenResult); }
void CaseStudy::showClassTwoHelp() { run(ShowClassTwoHelp); }
void CaseStudy::startNewCase()
{
    run([](CaseSession& s) {
        NewCase(s);
        // Every heir box is "0" again: its persons' names go with it.
        for (int slot = 0; slot < HeirSlot::Count; ++slot)
            if (IsHeirSlot(slot)) s.Boxes.Names[slot].clear();
    });
}

void CaseStudy::printCommand() { printResult(); }

void CaseStudy::goBack()
{
    if (!maySetCaseAside()) return;
    hide();
    emit backRequested();
}


void CaseStudy::genderChanged(int index)
{
    run([index](CaseSession& s) {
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
    StoreCaptionLanguage(mode);
}

void CaseStudy::closeEvent(QCloseEvent* event)
{
    if (!maySetCaseAside()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    if (event->isAccepted()) emit closedByCloseBox();
}

void CaseStudy::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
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
    settlementShown_ = false;
    if (session_.InputErrorFlag == 0 && session_.View.Text3Visible) {
        try {
            const settlement::Settlement s = settlement::ComputeSettlement(session_);
            if (s.DecisionFailure.empty() && (!s.Rows.empty() || s.Insolvent)) {
                results_->settlement()->setCaptionLanguage(captionLanguage());
                results_->settlement()->setSettlement(s, KindsFromSession(session_, s));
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
    if (!StorePersonName(session_, heir.toStdString(), person, name.toStdString())) return;
    // The names change the persons' captions only; the rest of the
    // settlement is that of the report shown.
    const settlement::Settlement s = settlement::ComputeSettlement(session_);
    results_->settlement()->setSettlement(s, KindsFromSession(session_, s));
    updateCaseState();
}

bool CaseStudy::reportIsCurrent() const
{
    return settlementShown_ && session_.View.Text3Visible && reportCase_ == CaseKey(currentCase());
}

bool CaseStudy::ensureReport()
{
    if (!reportIsCurrent()) runFullReport();
    return reportIsCurrent();
}

ResultDocumentContent CaseStudy::resultContent() const
{
    ResultDocumentContent content;
    content.Settlement = results_->settlement()->model()->settlement();
    content.Language = captionLanguage();
    content.DeceasedName = Q(session_.Boxes.Text[HeirSlot::DeceasedName]).trimmed();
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
    if (name.isEmpty()) name = QStringLiteral("Result");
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
    CopySettlementToClipboard(results_->settlement()->model()->settlement(), captionLanguage());
    return true;
}

// ---------------------------------------------------------------- the document

InputBoxes CaseStudy::currentCase() const
{
    InputBoxes boxes = session_.Boxes;  // the names are kept there
    for (int slot = 0; slot < HeirSlot::Count; ++slot)
        if (boxes_[slot]) boxes.Text[slot] = boxes_[slot]->text().toStdString();
    boxes.GenderIndex = genderList()->currentIndex() == 1 ? 1 : 0;
    for (int k = 0; k < ClassTwoBoxCount; ++k) boxes.Ticked[k] = classTwo_->checkBox(k)->isChecked();
    return boxes;
}

bool CaseStudy::isCaseModified() const { return CaseText(currentCase()) != CaseText(savedCase_); }

QString CaseStudy::caseDisplayName() const
{
    return casePath_.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(casePath_).fileName();
}

void CaseStudy::updateCaseState()
{
    // The window's own caption while no file is open; a file's name before it.
    setWindowTitle(casePath_.isEmpty() ? WindowCaption + QStringLiteral("[*]")
                                       : caseDisplayName() + QStringLiteral("[*] - ") + WindowCaption);
    setWindowModified(isCaseModified());
}

void CaseStudy::setCase(const InputBoxes& boxes, const QString& path)
{
    run([&boxes](CaseSession& s) {
        // As the window loads, then the case's boxes, gender, ticks and names.
        LoadCaseWindow(s);
        s.Boxes = boxes;
        SwitchGender(s, boxes.GenderIndex);
    });
    showCaptions();
    heirs_->setNewCaseBorder(false);
    casePath_ = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    savedCase_ = currentCase();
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
    if (answer == MessageAnswer::Yes) return saveCase();
    // Discard: the case goes unsaved. After Back it is still in the window,
    // changed, and the question comes again when it is closed or the
    // program ends.
    return answer == MessageAnswer::No;
}

bool CaseStudy::newCaseDocument()
{
    if (!maySetCaseAside()) return false;
    setCase(InputBoxes{}, QString());
    return true;
}

bool CaseStudy::openCase()
{
    QString folder = casePath_.isEmpty() ? QString() : QFileInfo(casePath_).absolutePath();
    if (folder.isEmpty() && !RecentCases().isEmpty()) folder = QFileInfo(RecentCases().first()).absolutePath();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QString::fromStdString(session_.ResultsFolder.string());
    const std::optional<std::string> chosen = session_.Ui.AskOpenFile(folder.toStdString(), CaseFilterName, CaseOpenPattern);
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
    setCase(opened.Boxes, path);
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
        if (!folder.isEmpty()) QDir().mkpath(folder);
    }
    const std::optional<std::string> chosen =
        session_.Ui.AskSaveFile(folder.toStdString(), suggestedName.toStdString(), filterName, pattern);
    if (!chosen || chosen->empty()) return {};
    const QString path = QString::fromStdString(*chosen);
    const QFileInfo target(path);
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
    QString error;
    if (!SaveCaseFile(path, boxes, &error)) {
        say(error, MessageIcon::Exclamation);
        return false;
    }
    casePath_ = QFileInfo(path).absoluteFilePath();
    savedCase_ = boxes;
    RememberRecentCase(casePath_);
    updateCaseState();
    return true;
}

bool CaseStudy::saveCase()
{
    if (casePath_.isEmpty()) return saveCaseAs();
    return writeCase(casePath_);
}

bool CaseStudy::saveCaseAs()
{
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
        QAction* action = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
        action->setObjectName(QStringLiteral("RecentCase%1").arg(i + 1));
        action->setToolTip(QDir::toNativeSeparators(path));
        action->setStatusTip(QDir::toNativeSeparators(path));
        connect(action, &QAction::triggered, this, [this, path] { openCaseFile(path); });
    }
    if (recent.isEmpty()) recentMenu_->addAction(QStringLiteral("No recent cases"))->setEnabled(false);
}

QString CaseStudy::DroppedCaseFile(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
    const QUrl url = data->urls().front();
    if (!url.isLocalFile()) return {};
    const QString path = url.toLocalFile();
    return QFileInfo(path).isDir() ? QString() : path;
}

void CaseStudy::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DroppedCaseFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void CaseStudy::dropEvent(QDropEvent* event)
{
    const QString path = DroppedCaseFile(event->mimeData());
    if (path.isEmpty()) return;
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
        if (DroppedCaseFile(drag->mimeData()).isEmpty()) break;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = DroppedCaseFile(drop->mimeData());
        if (path.isEmpty()) break;
        drop->acceptProposedAction();
        openCaseFile(path);
        return true;
    }
    default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace qismora::ui
