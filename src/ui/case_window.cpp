#include "ui/case_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>
#include <functional>

#include "case/flow.h"
#include "case/numbers.h"
#include "case/session.h"
#include "distribution/distribution.h"
#include "reports/reports.h"
#include "ui/case_widgets.h"
#include "ui/class_two_frame.h"
#include "ui/content_stage.h"
#include "ui/estate_frame.h"
#include "ui/heir_frame.h"
#include "ui/qt_dialogs.h"
#include "ui/results_panel.h"

namespace qismora::ui {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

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
    {"Printzz", "Print", "print", "Printing is not available", nullptr},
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
    {"Printz", "&Print_pdf", nullptr, nullptr, nullptr},
    {"Helpz", "&Help", nullptr, nullptr, &CaseStudy::helpRequested},
    {"About", "Ab&out", nullptr, nullptr, &CaseStudy::aboutRequested},  // Alt+B is Back
    {"Manual", "&Manual", nullptr, nullptr, &CaseStudy::manualRequested},
    {"Aayat", "&Aayat-e-Dizere", nullptr, nullptr, &CaseStudy::versesRequested},
};

}  // namespace

CaseStudy::CaseStudy(CaseSession& session, QWidget* parent) : QMainWindow(parent), session_(session)
{
    LoadCasePictures();
    setWindowTitle(QStringLiteral("Varuvar-e-Dizere (Case Study) - Finding shares of legal heirs/ claimants"));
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
}

CaseStudy::~CaseStudy()
{
    if (auto* dialogs = dynamic_cast<QtDialogs*>(&session_.Ui)) dialogs->SetBeforeMessage({});
}

void CaseStudy::buildMenus()
{
    for (const CommandEntry& entry : kMenus) {
        QAction* action = menuBar()->addAction(QString::fromLatin1(entry.Text));
        action->setObjectName(QString::fromLatin1(entry.Object));
        if (entry.Command)
            connect(action, &QAction::triggered, this, entry.Command);
        else
            action->setEnabled(false);  // printing is not provided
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
        if (entry.Command)
            connect(action, &QAction::triggered, this, entry.Command);
        else
            action->setEnabled(false);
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
    const auto clearBorder = [this] { heirs_->setNewCaseBorder(false); };
    connect(heirs_, &HeirFrame::boxTextChanged, this, clearBorder);
    connect(estate_, &EstateFrame::boxTextChanged, this, clearBorder);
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

template <typename Command>
void CaseStudy::run(Command&& command)
{
    copyInputs();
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
void CaseStudy::runFullReport() { run(CreateSaveFullReport); }
void CaseStudy::saveResults() { run(SaveResults); }
void CaseStudy::openResult() { run(OpenResult); }
void CaseStudy::showClassTwoHelp() { run(ShowClassTwoHelp); }
void CaseStudy::startNewCase() { run(NewCase); }

void CaseStudy::goBack()
{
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
    showCaptions();
    StoreCaptionLanguage(mode);
}

void CaseStudy::closeEvent(QCloseEvent* event)
{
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

}  // namespace qismora::ui
