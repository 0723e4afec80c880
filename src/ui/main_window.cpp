/*
 * The program's main window: a fixed-size page of pictures, labels and a status bar, which StartUp
 * fills with the dates and the session number before showing it. One event filter on most child
 * widgets gives the page its behaviour: moving over a picture swaps it for a highlighted or hidden
 * copy, and moving over the background brings the pictures back. The case window, document library
 * and session window are top-level windows made on first use; this window hides while the case
 * window or library shows and comes back through ReturnToMain or CloseCaseWindow. ExitRoutine,
 * reached from the menu, the close box and child windows, saves the execution count and a session
 * log line once, then calls endProgram_.
 */
#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>

#include "case/numbers.h"
#include "ui/about_window.h"
#include "ui/case_document.h"
#include "ui/case_window.h"
#include "ui/document_library.h"
#include "ui/hijri_date.h"
#include "ui/pictures.h"
#include "ui/session_log.h"
#include "ui/session_window.h"

namespace qismora::ui {

namespace {

// The caption is green at rest and after RestoreHoverPictures, and dark red while the mouse moves
// over it.
const QColor EvaluateGreen(0x00, 0x80, 0x00);
const QColor EvaluateDarkRed(0xC0, 0x00, 0x00);
const QString EvaluateCaption = QStringLiteral("EVALUATE");

// Mouse tracking lets the event filter receive MouseMove with no button held. An empty pixmap
// leaves the label blank until PaintHighlightedPictures or PaintHiddenPictures fills it.
QLabel* PictureLabel(QWidget* parent, const QPixmap& pixmap, const QString& name, const QRect& geometry)
{
    auto* label = new QLabel(parent);
    label->setPixmap(pixmap);
    label->setGeometry(geometry);
    label->setAccessibleName(name);
    label->setMouseTracking(true);
    return label;
}

QPushButton* PictureButton(QWidget* parent, const QString& resource, const QString& name, const QRect& geometry)
{
    auto* button = new QPushButton(parent);
    button->setGeometry(geometry);
    button->setFlat(true);
    // The icon is 4 pixels smaller each way than the button: a 100 by 40 button gets a 96 by 36
    // icon.
    button->setIconSize(geometry.size() - QSize(4, 4));
    // An empty resource leaves the button without an icon; hideDisclaimer_ gets its icon in
    // ToggleDisclaimer and caseStudyButton_ in PaintHiddenPictures.
    if (!resource.isEmpty()) button->setIcon(SvgButtonIcon(resource, button->iconSize(), parent->devicePixelRatioF()));
    button->setAccessibleName(name);
    button->setCursor(Qt::PointingHandCursor);
    button->setMouseTracking(true);
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"
                                         "QPushButton:focus { border: 1px dotted #1b4d2b; }"));
    return button;
}

// Text, accessible name and colour are set together, so a screen reader hears the caption that
// shows.
void SetEvaluateLook(QLabel* label, const QString& caption, const QColor& colour)
{
    label->setText(caption);
    label->setAccessibleName(caption);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

}  // namespace

// The window has a title bar, system menu, minimise and close buttons but no maximise button. now_
// and endProgram_ are held as callables, so the start time, the session length and the program's
// end each go through one place.
InhMain::InhMain(CaseSession& session, ProgramPaths paths, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      session_(session),
      paths_(std::move(paths)),
      shelf_(std::make_unique<DocumentShelf>(paths_.DocumentsFolder, session.Ui)),
      now_([] { return QDateTime::currentDateTime(); }),
      endProgram_([] { QCoreApplication::exit(0); })
{
    LoadMainPictures();
    setObjectName(QStringLiteral("InhMain"));
    setWindowTitle(QStringLiteral("Dizere Calculator-Varuvar-e-Vazoz's as per Islamic Laws of Inheritance"));
    setFixedSize(762, 481);

    // BuildStatusBar creates the panels that StartUp fills later, so StartUp has to run after
    // construction.
    BuildMenus();
    BuildContent();
    BuildStatusBar();
}

// Both windows are made without a parent in ShowCaseWindow and ShowLibrary, so nothing else
// deletes them. A window never made gives null, and deleting null does nothing.
InhMain::~InhMain()
{
    delete caseWindow_.data();
    delete library_.data();
}

void InhMain::BuildMenus()
{
    QMenuBar* bar = menuBar();

    // Exit goes through ExitRoutine, like the close box, so the question about a changed case and
    // the session log apply to it too.
    QAction* exit = bar->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("Exitz"));
    connect(exit, &QAction::triggered, this, &InhMain::ExitRoutine);

    // The result of FindLibraryDocument is used without a check, so each index passed below must
    // name a library document.
    const auto addDocument = [this](QMenu* menu, int index) {
        const LibraryDocument* document = FindLibraryDocument(index);
        QAction* entry = menu->addAction(QString::fromLatin1(document->MenuCaption));
        entry->setObjectName(QStringLiteral("Document%1").arg(index));
        connect(entry, &QAction::triggered, this, [this, index] { OpenDocument(index); });
    };

    // "&&" shows a literal ampersand in a Qt menu title, while a single "&" marks the mnemonic
    // letter.
    QMenu* laws = bar->addMenu(QStringLiteral("&Laws && Rules"));
    laws->setObjectName(QStringLiteral("Lawz"));
    addDocument(laws, 11);
    laws->addSeparator();
    addDocument(laws, 12);
    addDocument(laws, 0);
    laws->addSeparator();
    addDocument(laws, 1);
    addDocument(laws, 3);
    addDocument(laws, 8);
    addDocument(laws, 5);
    laws->addSeparator();
    addDocument(laws, 10);

    QMenu* history = bar->addMenu(QStringLiteral("History"));
    history->setObjectName(QStringLiteral("HistoricalBackgrd"));
    addDocument(history, 2);
    addDocument(history, 4);
    addDocument(history, 9);

    QMenu* about = bar->addMenu(QStringLiteral("&About"));
    about->setObjectName(QStringLiteral("Aboutz"));
    QAction* products = about->addAction(QStringLiteral("&About our Products"));
    products->setObjectName(QStringLiteral("About"));
    connect(products, &QAction::triggered, this, [this] { ShowProgramInformation(this); });
    about->addSeparator();
    QAction* disclaimer = about->addAction(QStringLiteral("&Disclaimer"));
    disclaimer->setObjectName(QStringLiteral("Disclaimer"));
    // The menu entry stays disabled; the disclaimer is reached through the showDisclaimer_ button.
    disclaimer->setEnabled(false);

    // F1 opens Help, as in the case window.
    auto* help = new QAction(QStringLiteral("Help"), this);
    help->setObjectName(QStringLiteral("HelpKey"));
    help->setShortcut(QKeySequence::HelpContents);
    // A shortcut fires only for an action added to a widget, hence addAction; WindowShortcut makes
    // F1 work anywhere in this window.
    help->setShortcutContext(Qt::WindowShortcut);
    connect(help, &QAction::triggered, this, &InhMain::OpenHelpDocument);
    addAction(help);
}

void InhMain::BuildContent()
{
    // The pictures are rendered at the screen's pixel ratio, so they stay sharp on high-density
    // screens.
    const qreal ratio = devicePixelRatioF();
    content_ = new QWidget(this);
    content_->setObjectName(QStringLiteral("Content"));
    content_->setMouseTracking(true);
    content_->setAutoFillBackground(true);
    content_->setStyleSheet(QStringLiteral("#Content { background: #f4efe2; }"));
    // Moving over the bare background restores the pictures; see eventFilter.
    content_->installEventFilter(this);
    setCentralWidget(content_);

    // The heading frame: the banner above a thin line, the title below it.
    auto* heading = new QGroupBox(QStringLiteral("INHERITANCE BY MUSLIM LAW"), content_);
    heading->setObjectName(QStringLiteral("Heading"));
    heading->setGeometry(10, 4, 742, 140);
    heading->setAccessibleName(heading->title());
    heading->setMouseTracking(true);
    heading->installEventFilter(this);
    heading->setStyleSheet(QStringLiteral(
        "#Heading { border: 1px solid #b9a679; border-radius: 6px; margin-top: 8px; background: #fbf8ef; }"
        "#Heading::title { subcontrol-origin: margin; left: 12px; padding: 0 4px; color: #7a5a12; }"));

    // The area is in the heading frame's coordinates, shared by the banner and its glow copy.
    const QRect bannerArea(141, 18, 460, 64);
    const QString bannerTip = QStringLiteral("In the name of Merciful & Benevolent Allah");
    // The highlighted copies lie under the pictures and show only when the
    // mouse is over them: they are drawn then (PaintHighlightedPictures), not
    // at start-up.
    bannerGlow_ = PictureLabel(heading, QPixmap(), QStringLiteral("Basmala banner"), bannerArea);
    bannerGlow_->setToolTip(bannerTip);
    bannerGlow_->installEventFilter(this);
    banner_ = PictureLabel(heading, Picture(PictureKind::Banner, QStringLiteral(":/main/banner.svg"), bannerArea.size(), ratio), QStringLiteral("Basmala banner"),
                           bannerArea);
    banner_->setToolTip(bannerTip);
    banner_->installEventFilter(this);

    // The line also opens the library, by a double-click or, once focused, by Return or Space.
    separator_ = new QFrame(heading);
    separator_->setObjectName(QStringLiteral("HeadingLine"));
    separator_->setFrameShape(QFrame::HLine);
    separator_->setFrameShadow(QFrame::Sunken);
    separator_->setGeometry(14, 84, 714, 6);
    separator_->setAccessibleName(QStringLiteral("Document library"));
    separator_->setToolTip(QStringLiteral("Double-click for the library of documents"));
    separator_->installEventFilter(this);

    auto* title = new QLabel(QStringLiteral(" INHERITANCE BY MUSLIM LAW "), heading);
    title->setObjectName(QStringLiteral("HeadingTitle"));
    title->setAccessibleName(title->text());
    title->setAlignment(Qt::AlignCenter);
    title->setGeometry(14, 92, 714, 40);
    title->setMouseTracking(true);
    title->setStyleSheet(QStringLiteral("color: #1b4d2b; font-family: 'Noto Serif'; font-size: 20pt; font-weight: bold;"
                                        " letter-spacing: 2px;"));

    // "EVALUATE" with its picture beside it.
    const QRect evaluateIcon(28, 158, 44, 44);
    // The glow is created before the picture, so the picture covers it until the filter hides the
    // picture.
    evaluateGlow_ = PictureLabel(content_, QPixmap(), QStringLiteral("Scales of justice"), evaluateIcon);
    evaluateGlow_->installEventFilter(this);
    evaluatePicture_ = PictureLabel(content_, SvgPicture(QStringLiteral(":/main/scales.svg"), evaluateIcon.size(), ratio),
                                    QStringLiteral("Scales of justice"), evaluateIcon);
    evaluatePicture_->installEventFilter(this);

    evaluate_ = new QLabel(content_);
    evaluate_->setObjectName(QStringLiteral("Label3"));
    evaluate_->setGeometry(80, 154, 280, 52);
    evaluate_->setCursor(Qt::PointingHandCursor);
    evaluate_->setToolTip(QStringLiteral("Click to Find Shares - Case Studies"));
    evaluate_->setMouseTracking(true);
    QFont evaluateFont(QStringLiteral("Noto Sans"));
    evaluateFont.setPixelSize(34);
    evaluateFont.setBold(true);
    evaluate_->setFont(evaluateFont);
    SetEvaluateLook(evaluate_, EvaluateCaption, EvaluateGreen);
    evaluate_->installEventFilter(this);

    // The central picture area: the case-study button under the hover
    // picture under the idle picture.
    const QRect area(40, 214, 320, 170);
    // The button and the hover picture lie hidden under the idle picture: they
    // are drawn once the idle picture goes (PaintHiddenPictures).
    caseStudyButton_ = PictureButton(content_, QString(), QStringLiteral("Case study"), area);
    caseStudyButton_->setObjectName(QStringLiteral("Image12"));
    caseStudyButton_->setToolTip(QStringLiteral("Case Study - find the shares of the heirs"));
    caseStudyButton_->installEventFilter(this);
    // Clicks go through OpenDocument, which sets selectedDocument_ only for the length of the
    // call.
    connect(caseStudyButton_, &QPushButton::clicked, this, [this] { OpenDocument(CaseWindowIndex); });
    hoverPicture_ = PictureLabel(content_, QPixmap(),
                                 QStringLiteral("Point here to reach the case study"), area);
    hoverPicture_->setObjectName(QStringLiteral("HoverPicture"));
    hoverPicture_->installEventFilter(this);
    idlePicture_ = PictureLabel(content_, SvgPicture(QStringLiteral(":/main/idle.svg"), area.size(), ratio),
                                QStringLiteral("Click EVALUATE to begin"), area);
    idlePicture_->setObjectName(QStringLiteral("IdlePicture"));
    idlePicture_->installEventFilter(this);

    // From the keyboard: the case-study button has the focus at start-up;
    // Return or Space opens the case window. While it has the focus the
    // pictures over it step aside and a frame in the highlight colour
    // shows round it.
    caseStudyButton_->setFocusPolicy(Qt::StrongFocus);
    caseStudyButton_->setAccessibleDescription(QStringLiteral("Press Return or Space to open the case study"));
    focusFrame_ = new QFrame(content_);
    focusFrame_->setObjectName(QStringLiteral("CaseStudyFocus"));
    // The frame is 4 pixels larger all round: the 320 by 170 area at 40,214 becomes 328 by 178 at
    // 36,210. Being transparent for mouse events, it does not take hover moves from the pictures.
    focusFrame_->setGeometry(area.adjusted(-4, -4, 4, 4));
    focusFrame_->setAttribute(Qt::WA_TransparentForMouseEvents);
    focusFrame_->setStyleSheet(QStringLiteral("#CaseStudyFocus { border: 3px solid palette(highlight); }"));
    focusFrame_->setAccessibleName(QStringLiteral("Focus frame"));
    focusFrame_->hide();
    // OtherFocusReason is not counted as a user move in eventFilter, so this focus shows only the
    // frame.
    caseStudyButton_->setFocus(Qt::OtherFocusReason);

    sessionLabel_ = new QLabel(content_);
    sessionLabel_->setObjectName(QStringLiteral("Label22"));
    sessionLabel_->setGeometry(14, 396, 90, 18);
    sessionLabel_->setToolTip(QStringLiteral("Popularity details"));
    sessionLabel_->setAccessibleDescription(QStringLiteral("Popularity details"));
    sessionLabel_->setCursor(Qt::PointingHandCursor);
    sessionLabel_->installEventFilter(this);
    // The session window and the document library from the keyboard: Tab
    // reaches the session number and the heading line; Return or Space
    // opens what a click or a double-click on them opens.
    sessionLabel_->setFocusPolicy(Qt::StrongFocus);
    sessionLabel_->setAccessibleName(QStringLiteral("Session window"));
    // StrongFocus puts the line in the Tab order, so the key handling in eventFilter can reach it.
    separator_->setFocusPolicy(Qt::StrongFocus);
    sessionLabel_->setStyleSheet(QStringLiteral("QLabel { color: #8a8a8a; font-size: 8pt; }"
                                                "QLabel:focus { border: 2px solid palette(highlight); }"));
    separator_->setStyleSheet(QStringLiteral("QFrame:focus { border: 2px solid palette(highlight); }"));

    // The disclaimer panel at the right, and its two pictures below it.
    const QRect panel(392, 154, 356, 214);
    // The ornament fills the same panel as the disclaimer and is created first, so the text covers
    // it when shown. Moving over it restores the pictures.
    auto* ornament = PictureLabel(content_, SvgPicture(QStringLiteral(":/main/ornament.svg"), panel.size(), ratio),
                                  QStringLiteral("Ornament"), panel);
    ornament->setObjectName(QStringLiteral("Ornament"));
    ornament->installEventFilter(this);
    disclaimer_ = new QPlainTextEdit(content_);
    disclaimer_->setObjectName(QStringLiteral("Text1"));
    disclaimer_->setGeometry(panel);
    disclaimer_->setReadOnly(true);
    disclaimer_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    disclaimer_->setToolTip(QStringLiteral("Double Click to Hide"));
    disclaimer_->setAccessibleName(QStringLiteral("Disclaimer text"));
    disclaimer_->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #fffdf6; color: #2b2b2b;"
                                              " border: 1px solid #b9a679; font-size: 9pt; }"));
    // A QPlainTextEdit receives its mouse events on its viewport, so the double-click to hide is
    // watched there.
    disclaimer_->viewport()->installEventFilter(this);
    disclaimer_->hide();

    // Both disclaimer buttons share this place, and ToggleDisclaimer keeps exactly one of them
    // visible.
    const QRect toggle(520, 372, 100, 40);
    showDisclaimer_ = PictureButton(content_, QStringLiteral(":/main/disclaimer_show.svg"), QStringLiteral("Disclaimer"),
                                    toggle);
    showDisclaimer_->setObjectName(QStringLiteral("ShowDisclaimer"));
    showDisclaimer_->setToolTip(QStringLiteral("Disclaimer"));
    connect(showDisclaimer_, &QPushButton::clicked, this, &InhMain::ToggleDisclaimer);
    hideDisclaimer_ = PictureButton(content_, QString(), QStringLiteral("Disclaimer"),
                                    toggle);
    hideDisclaimer_->setObjectName(QStringLiteral("HideDisclaimer"));
    hideDisclaimer_->setToolTip(QStringLiteral("Hide the disclaimer"));
    connect(hideDisclaimer_, &QPushButton::clicked, this, &InhMain::ToggleDisclaimer);
    hideDisclaimer_->hide();
}

void InhMain::BuildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    // The panels are read by their texts; the descriptions say what they are.
    const QStringList descriptions = {QStringLiteral("Status"), QStringLiteral("Gregorian date"),
                                      QStringLiteral("Hijri date")};
    // Panel 0 holds the status text and stretches; panels 1 and 2, the Gregorian and Hijri dates,
    // sit at the right as permanent widgets.
    for (int i = 0; i < 3; ++i) {
        statusPanels_[i] = new QLabel(bar);
        statusPanels_[i]->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        statusPanels_[i]->setAccessibleDescription(descriptions[i]);
        statusPanels_[i]->setContentsMargins(6, 0, 6, 0);
    }
    statusPanels_[0]->setText(QStringLiteral("Vazoz's/ Inheritance as per Muslim law"));
    bar->addWidget(statusPanels_[0], 1);
    bar->addPermanentWidget(statusPanels_[1]);
    bar->addPermanentWidget(statusPanels_[2]);
}

CaseStudy* InhMain::CaseWindow() const { return caseWindow_.data(); }
acrobat* InhMain::Library() const { return library_.data(); }
Session* InhMain::SessionWindow() const { return sessionWindow_.data(); }

QString InhMain::StatusPanelText(int panel) const
{
    // Panels are numbered 1 to 3 here: panel 3 reads statusPanels_[2], the Hijri date. Any other
    // number gives an empty string.
    if (panel < 1 || panel > 3) return {};
    return statusPanels_[panel - 1]->text();
}

void InhMain::StartUp()
{
    try {
        // startTime_ is set before anything can fail, so the session length ExitRoutine logs
        // counts from here.
        startTime_ = now_();
        const QDate today = startTime_.date();
        hijriDateText_ = qismora::ui::HijriDateText(today);
        statusPanels_[2]->setText(hijriDateText_);
        statusPanels_[1]->setText(GregorianDateText(today));

        sessionNumber_ = CountSessions(paths_.SessionLogPath());
        sessionLabel_->setText(QString::number(sessionNumber_));
        sessionLabel_->setAccessibleName(sessionLabel_->text());
    } catch (const RuntimeFailure& failure) {
        // A type mismatch, from a date the calendar cannot convert, gets a single message. Any
        // other failure shows its number and description, then a closing notice.
        if (failure.Kind() == FailureNumber::TypeMismatch) {
            session_.Message("Error Type mismatch- TRY running as Administrator.", MessageIcon::None);
        } else {
            session_.Message(std::to_string(failure.Number()) + failure.Description(), MessageIcon::None);
            session_.Message("The program will now close to resolve the run time error.", MessageIcon::Information);
        }
        // ExitRoutine logs the session and ends the program, and the return keeps the window from
        // being shown.
        ExitRoutine();
        return;
    }

    // The window is centred on the primary screen's available area; with no primary screen it
    // opens where the system puts it.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        move(available.center() - QPoint(width() / 2, height() / 2));
    }
    show();
}

void InhMain::ExitRoutine()
{
    // ended_ lets the routine run only once, though the menu, the close box and child windows all
    // call it.
    if (ended_) return;
    // When maySetCaseAside answers false, the routine returns before ended_ is set, so closeEvent
    // ignores the close and the program keeps running.
    if (caseWindow_ && !caseWindow_->maySetCaseAside()) return;
    ended_ = true;

    QSettings settings(QStringLiteral("Qismora"), QStringLiteral("Qismora"));
    settings.beginGroup(QStringLiteral("Inheritance"));
    // The count is stored as text, under the organisation and application "Qismora", group
    // "Inheritance".
    settings.setValue(QStringLiteral("TimesExecuted"), QString::number(session_.ExecutionCount));
    settings.endGroup();
    settings.sync();

    const QDateTime end = now_();
    std::int32_t length = 0;
    try {
        // A start time StartUp never set is treated as an overflow and handled in the catch below.
        // To32 raises one when the seconds do not fit in 32 bits.
        if (!startTime_.isValid()) RaiseFailure(FailureNumber::Overflow);
        length = To32(startTime_.secsTo(end));
    } catch (const RuntimeFailure&) {
        // A start that was never set or lies too far back: count the
        // session as about one minute long.
        startTime_ = end.addMSecs(-60480);
        length = To32(startTime_.secsTo(end));
    }
    // A data folder removed during the session is made again; one that
    // cannot be written to is reported, and the program ends as usual.
    QDir().mkpath(paths_.DataFolder);
    if (!AppendSessionLine(paths_.SessionLogPath(), SessionLogLine(sessionNumber_, startTime_, end, length)))
        session_.Message(SessionNotLoggedMessage(QDir::toNativeSeparators(paths_.DataFolder)).toStdString(),
                         MessageIcon::Exclamation);

    // By default this calls QCoreApplication::exit(0).
    endProgram_();
}

// selectedDocument_ holds the index only while the document opens and returns to NeutralIndex
// afterwards. An index FindLibraryDocument does not know yields null, and nothing opens.
void InhMain::OpenDocument(int index)
{
    selectedDocument_ = index;
    if (index == CaseWindowIndex) {
        ShowCaseWindow();
    } else if (const LibraryDocument* document = FindLibraryDocument(index)) {
        shelf_->Open(QString::fromLatin1(document->FileName));
    }
    selectedDocument_ = NeutralIndex;
}

void InhMain::ShowCaseWindow()
{
    // The window is created once, with no parent, and its signals are connected only at creation;
    // later calls only show it.
    if (!caseWindow_) {
        caseWindow_ = new CaseStudy(session_, nullptr);
        caseWindow_->setHijriDateText(hijriDateText_);
        // Going back hides the case window but keeps it, so its case survives; only the close box
        // destroys it, through CloseCaseWindow.
        connect(caseWindow_, &CaseStudy::backRequested, this, [this] { ReturnToMain(caseWindow_); });
        connect(caseWindow_, &CaseStudy::exitRequested, this, &InhMain::ExitRoutine);
        connect(caseWindow_, &CaseStudy::helpRequested, this, &InhMain::OpenHelpDocument);
        connect(caseWindow_, &CaseStudy::versesRequested, this, [this] { OpenDocument(VersesIndex); });
        connect(caseWindow_, &CaseStudy::manualRequested, this, &InhMain::OpenUserManual);
        connect(caseWindow_, &CaseStudy::aboutRequested, this, [this] { ShowProgramInformation(caseWindow_); });
        connect(caseWindow_, &CaseStudy::closedByCloseBox, this, &InhMain::CloseCaseWindow);
    }
    caseWindow_->showMaximized();
    caseWindow_->raise();
    caseWindow_->activateWindow();
    // The main window hides while the case window is shown maximised.
    hide();
}

bool InhMain::OpenCaseFile(const QString& path)
{
    // An open case window reads the file itself, so the question about its current case is left to
    // it.
    if (caseWindow_) {
        ShowCaseWindow();
        return caseWindow_->openCaseFile(path);
    }
    // Without a case window the file is read first, so a failed read shows a message and creates
    // no window.
    const CaseFileOpened opened = qismora::ui::OpenCaseFile(path);
    if (!opened.Ok) {
        session_.Message("The case file could not be opened.\n\n" + opened.Error.toStdString(), MessageIcon::Critical);
        return false;
    }
    ShowCaseWindow();
    caseWindow_->setCase(opened.Boxes, path);
    RememberRecentCase(caseWindow_->casePath());
    return true;
}

void InhMain::CloseCaseWindow()
{
    // The case window loads afresh, with its default texts, next time.
    if (caseWindow_) {
        caseWindow_->hide();
        // deleteLater is used because this slot runs from the case window's own closedByCloseBox
        // signal, while that window may still be inside its emission.
        caseWindow_->deleteLater();
        // With the pointer cleared, the next ShowCaseWindow makes a new window with fresh
        // connections.
        caseWindow_ = nullptr;
    }
    show();
    raise();
    activateWindow();
}

void InhMain::ReturnToMain(QWidget* from)
{
    if (from) from->hide();
    show();
    raise();
    activateWindow();
}

void InhMain::ShowLibrary()
{
    // The library is made once, without a parent. Its close box ends the whole program, unlike the
    // case window's.
    if (!library_) {
        library_ = new acrobat(*shelf_, session_, nullptr);
        connect(library_, &acrobat::backRequested, this, [this] { ReturnToMain(library_); });
        connect(library_, &acrobat::closedByCloseBox, this, &InhMain::ExitRoutine);
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        library_->move(screen->availableGeometry().center() - QPoint(library_->width() / 2, library_->height() / 2));
    library_->show();
    library_->raise();
    library_->activateWindow();
    hide();
}

void InhMain::ShowSessionWindow()
{
    // The session window is a child of this window, made once. Reload rereads the log each time,
    // so the list reaches the present; the main window stays visible.
    if (!sessionWindow_) sessionWindow_ = new Session(paths_.SessionLogPath(), font(), this);
    sessionWindow_->Reload();
    sessionWindow_->show();
    sessionWindow_->raise();
    sessionWindow_->activateWindow();
}

void InhMain::ShowProgramInformation(QWidget* over)
{
    // Parenting to the asking window shows the information over it. WA_DeleteOnClose frees it when
    // closed, so each request makes a new one.
    auto* information = new ProgramInformation(over ? over : this);
    information->setAttribute(Qt::WA_DeleteOnClose);
    information->show();
}

void InhMain::OpenHelpDocument() { shelf_->Open(QString::fromLatin1(HelpDocumentName)); }

void InhMain::OpenUserManual()
{
    // The Urdu manual is one of the program's own documents and opens in
    // the program's own viewer, as they do.
    const QString path = paths_.DocumentPath(QString::fromLatin1(UserManualName));
    // The file's presence is checked first to give a message that names it; the shelf itself is
    // given only the file name.
    if (!QFileInfo(path).isFile()) {
        session_.Message("Check whether the file 'Uzers Manual Qismora Urdu.pdf' is present in the application folder.",
                         MessageIcon::Critical);
        return;
    }
    shelf_->Open(QString::fromLatin1(UserManualName));
}

QString InhMain::DisclaimerText() const
{
    return QStringLiteral(
        "Congratulations User!\n"
        "You are using Qismora, the calculator of shares under the Islamic law of inheritance as it is "
        "applied in Indian Muslim personal law.\n"
        "\n"
        "DISCLAIMER\n"
        "The results of this program are given for study and guidance. "
        "In spite of all our best efforts, this product may contain some un-experienced bugs. "
        "Any bugs, if identified by any user, will be warmly welcomed.\n"
        "No responsibility is taken for wrong results, nor for any loss or damage arising from the use "
        "of the results, and no claim is made as to the fitness of the program for any particular purpose. "
        "Before an estate is divided, let a scholar of the law confirm the shares.\n"
        "\n"
        "DOUBLE CLICK TO HIDE THIS DISCLAIMER");
}

void InhMain::ToggleDisclaimer()
{
    // Visibility of the text decides the direction: a hidden text is shown, and a shown one
    // hidden.
    const bool show = disclaimer_->isHidden();
    // The hide button's icon is loaded on the first toggle, since PictureButton left it empty.
    if (hideDisclaimer_->icon().isNull())
        hideDisclaimer_->setIcon(SvgButtonIcon(QStringLiteral(":/main/disclaimer_hide.svg"), hideDisclaimer_->iconSize(),
                                               devicePixelRatioF()));
    // The text is set again on each toggle; the scroll position is not kept.
    disclaimer_->setPlainText(DisclaimerText());
    disclaimer_->setVisible(show);
    hideDisclaimer_->setVisible(show);
    showDisclaimer_->setVisible(!show);
}

void InhMain::PaintHighlightedPictures()
{
    // A non-empty glow pixmap means the copies were already drawn, so this runs once.
    if (!bannerGlow_->pixmap().isNull()) return;
    const qreal ratio = devicePixelRatioF();
    bannerGlow_->setPixmap(Picture(PictureKind::Banner, QStringLiteral(":/main/banner_glow.svg"), bannerGlow_->size(), ratio));
    evaluateGlow_->setPixmap(SvgPicture(QStringLiteral(":/main/scales_glow.svg"), evaluateGlow_->size(), ratio));
}

void InhMain::PaintHiddenPictures()
{
    // The same once-only test: a drawn hover picture means the button's icon is drawn too.
    if (!hoverPicture_->pixmap().isNull()) return;
    const qreal ratio = devicePixelRatioF();
    hoverPicture_->setPixmap(SvgPicture(QStringLiteral(":/main/hover.svg"), hoverPicture_->size(), ratio));
    caseStudyButton_->setIcon(SvgButtonIcon(QStringLiteral(":/main/case_study.svg"), caseStudyButton_->iconSize(), ratio));
}

void InhMain::RestoreHoverPictures()
{
    // The idle picture is not shown again, so once it has gone the hover picture takes its place
    // on return.
    SetEvaluateLook(evaluate_, EvaluateCaption, EvaluateGreen);
    banner_->show();
    evaluatePicture_->show();
    hoverPicture_->show();
}

void InhMain::closeEvent(QCloseEvent* event)
{
    // The close box ends the program, unless the question about a changed
    // case was cancelled.
    ExitRoutine();
    if (ended_)
        event->accept();
    else
        event->ignore();
}

bool InhMain::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool press = type == QEvent::MouseButtonPress;
    const bool move = type == QEvent::MouseMove && static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton;
    const QString name = watched->objectName();

    // The keyboard.
    if (type == QEvent::KeyPress && (watched == caseStudyButton_ || watched == separator_ || watched == sessionLabel_)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        // Space on the button is left to QPushButton, which clicks on Space itself; Return and
        // Enter are clicked here for all three.
        if (enter || (key == Qt::Key_Space && watched != caseStudyButton_)) {
            if (watched == caseStudyButton_) caseStudyButton_->click();
            if (watched == separator_) ShowLibrary();
            if (watched == sessionLabel_) ShowSessionWindow();
            return true;
        }
        return false;
    }
    if (watched == caseStudyButton_ && (type == QEvent::FocusIn || type == QEvent::FocusOut)) {
        const bool focused = type == QEvent::FocusIn;
        // The focus the window gives the button at start-up only shows the
        // frame: the idle picture stays until the user moves to the button
        // (Tab) or points at it.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool byUser = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                            reason == Qt::ShortcutFocusReason || reason == Qt::MouseFocusReason;
        // A click or Tab to the button hides both pictures over it, so the button itself shows
        // beside the frame.
        if (focused && byUser) {
            idlePicture_->hide();
            hoverPicture_->hide();
        }
        // Raising puts the frame above the pictures, which were created after it.
        if (focused) focusFrame_->raise();
        focusFrame_->setVisible(focused);
        return false;
    }
    // The window background, the heading frame and the ornament behind the
    // disclaimer panel bring the pictures and the caption back.
    if (watched == content_ || name == QLatin1String("Heading") || name == QLatin1String("Ornament")) {
        // Restoring happens only on moves with no button held, as the move flag requires.
        if (move) RestoreHoverPictures();
        return false;
    }
    // The pictures and labels keep the mouse to themselves, so that moving
    // over them is not moving over the background.
    if (watched == evaluate_) {
        // Pressing shows the "OK" caption in the current colour. Releasing inside the label hides
        // the idle picture, which then starts the painting below; releasing outside leaves it.
        if (press) {
            SetEvaluateLook(evaluate_, QStringLiteral(u"\u00BB\u00BB OK \u00BB\u00BB"),
                            evaluate_->palette().color(QPalette::WindowText));
        } else if (move) {
            QPalette palette = evaluate_->palette();
            palette.setColor(QPalette::WindowText, EvaluateDarkRed);
            evaluate_->setPalette(palette);
        } else if (type == QEvent::MouseButtonRelease) {
            if (evaluate_->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) idlePicture_->hide();
        } else {
            return false;
        }
        return true;
    }
    if (watched == banner_ || watched == evaluatePicture_) {
        // Hiding the picture uncovers the glow copy beneath it, which PaintHighlightedPictures
        // draws first.
        if (press || move) {
            PaintHighlightedPictures();
            static_cast<QWidget*>(watched)->hide();
        }
        return press || move;
    }
    // The idle picture's hide, from a click on EVALUATE or from the focus code, draws the pictures
    // beneath it. The event then falls through to the checks below.
    if (watched == idlePicture_ && type == QEvent::HideToParent) PaintHiddenPictures();
    if (watched == hoverPicture_) {
        // Moving over the hover picture hides it, uncovering the case-study button.
        if (move) hoverPicture_->hide();
        return move;
    }
    // Mouse moves left unhandled would pass up to the background and restore the pictures, so
    // these widgets take them.
    if (watched == bannerGlow_ || watched == evaluateGlow_ || watched == idlePicture_ || watched == caseStudyButton_)
        return move;
    if (watched == separator_ && type == QEvent::MouseButtonDblClick) {
        ShowLibrary();
        return true;
    }
    // The session window opens on release, so a press that slides off the label still opens it.
    if (watched == sessionLabel_ && type == QEvent::MouseButtonRelease) {
        ShowSessionWindow();
        return true;
    }
    // The null check covers events that arrive before BuildContent has made the disclaimer.
    if (disclaimer_ && watched == disclaimer_->viewport() && type == QEvent::MouseButtonDblClick) {
        ToggleDisclaimer();
        return true;
    }
    // Other events on watched widgets go to the usual handling.
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace qismora::ui
