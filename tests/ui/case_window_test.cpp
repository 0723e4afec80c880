// The case window driven through its real widgets, offscreen: the session's
// message boxes and file choices are answered by scripted dialogs.
//
// Run with "--screenshot FOLDER TAG" (under a display) to save a picture of
// the window in each caption language instead of testing.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include <memory>
#include <tuple>

#include "case/flow.h"
#include "case/session.h"
#include "support/fake_dialogs.h"
#include "ui/caption_language.h"
#include "ui/case_widgets.h"
#include "ui/case_window.h"
#include "ui/class_two_frame.h"
#include "ui/estate_frame.h"
#include "ui/heir_frame.h"
#include "ui/results_panel.h"

using namespace qismora;
using namespace qismora::ui;
using qismora::testing::FakeDialogs;
using qismora::testing::RecordedMessage;

// Registers these enums so they can be QTest data columns and be compared by QTEST.
Q_DECLARE_METATYPE(qismora::MessageIcon)
Q_DECLARE_METATYPE(qismora::MessageAnswer)
Q_DECLARE_METATYPE(qismora::ui::CaptionLanguage)

namespace {

// Expected texts are built from CRLF and TAB, the line ends and indents the session's texts use.
const QString CRLF = QStringLiteral("\r\n");
const QString TAB = QStringLiteral("\t");

// Texts typed into boxes, by slot.
using Typed = QList<QPair<int, QString>>;

// What a pane shows of a text whose lines end in CR LF.
QString Shown(QString text) { return text.replace(CRLF, QStringLiteral("\n")); }

// One session with scripted dialogs and its own folders, and a loaded window.
struct Harness {
    // Declared first so it is destroyed last, after the window and the session that use its
    // folders.
    QTemporaryDir dir;
    FakeDialogs dialogs;
    // The session takes the scripted dialogs by reference, so dialogs is declared above it.
    CaseSession session{dialogs, qismora::testing::FixedClock};
    std::unique_ptr<CaseStudy> window;

    Harness()
    {
        // The folders are set and created before the window is built, so each file the session
        // writes during a test lands under the temporary folder and is removed with it.
        session.DataFolder = QDir(dir.path()).filePath(QStringLiteral("data")).toStdString();
        session.ResultsFolder = QDir(dir.path()).filePath(QStringLiteral("Dizere Results")).toStdString();
        QDir(dir.path()).mkpath(QStringLiteral("data"));
        QDir(dir.path()).mkpath(QStringLiteral("Dizere Results"));
        window = std::make_unique<CaseStudy>(session);
        window->show();
        // Waiting for exposure lets checks of geometry and visibility hold from the first step of
        // a test.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    // Types over the text of a box, as a user does.
    void type(int slot, const QString& text)
    {
        // Uses the same select-all, Delete and key path as a user, so the window's edit handling
        // gets real key events.
        CaseBox* box = window->box(slot);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    // A command may change the layout; it settles before the user's next click.
    void doubleClickLabel(int slot)
    {
        // processEvents lets deferred layout and show or hide changes finish before the test reads
        // the widgets.
        QTest::mouseDClick(window->label(slot), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // Setting the index emits the combo box's change signal, as a user's pick does.
    void chooseGender(int index) { window->genderList()->setCurrentIndex(index); }
    // Finds the action by object name and triggers it, as a menu or toolbar click does.
    void trigger(const char* name) { window->findChild<QAction*>(QString::fromLatin1(name))->trigger(); }

    QString text(int slot) const { return window->box(slot)->text(); }
    QString title() const { return window->results()->title()->text(); }
    QString share() const { return window->results()->share()->text(); }
    QString explanation() const { return window->results()->explanation()->toPlainText(); }
    QString report() const { return window->results()->report()->toPlainText(); }
    // Panel 1 is the status line that names the last command's heir; panels 2 and 3 are checked in
    // loadingShowsTheDefaultCase.
    QString status() const { return window->statusPanel(1)->text(); }
    QString lastMessage() const
    {
        // The text of the newest message the scripted dialogs recorded, or an empty string when
        // none was shown.
        return dialogs.Messages.empty() ? QString() : QString::fromStdString(dialogs.Messages.back().Text);
    }
};

// The texts a freshly loaded window shows in each box. The net estate shows 0 until a command
// computes it, which gives 10000 for these defaults.
QString DefaultText(int slot)
{
    switch (slot) {
    case HeirSlot::DeceasedName: return QStringLiteral("DEZADUZE");
    case HeirSlot::GrossEstate: return QStringLiteral("18600");
    case HeirSlot::FuneralExpenses: return QStringLiteral("1000");
    case HeirSlot::Debts: return QStringLiteral("5000");
    case HeirSlot::Wills: return QStringLiteral("2600");
    default: return QStringLiteral("0");  // every heir box and the net estate
    }
}

// Every slot from 1 up to Count - 1 that is a heir or lies in the estate range from DeceasedName
// to NetEstate; slot 0 is never included.
QList<int> BoxSlots()
{
    QList<int> boxSlots;
    for (int slot = 1; slot < HeirSlot::Count; ++slot)
        if (IsHeirSlot(slot) || (slot >= HeirSlot::DeceasedName && slot <= HeirSlot::NetEstate)) boxSlots << slot;
    return boxSlots;
}

// Returns an empty string when the object has no accessible interface, so a missing interface
// fails a name comparison instead of crashing.
QString AccessibleName(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

}  // namespace

// Each test builds its own Harness, so every test starts from a freshly loaded window and empty
// folders. Only QSettings is shared between tests, and initTestCase clears it.
class CaseWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Clears stored settings, such as the caption language, so an earlier run cannot change
        // what a fresh window shows.
        QSettings(QStringLiteral("Qismora"), QStringLiteral("Qismora")).clear();
    }

    void loadingShowsTheDefaultCase()
    {
        Harness h;
        // The text is shown as given, spaces included, as the panel 3 check below confirms.
        h.window->setHijriDateText(QStringLiteral("  9th Safar 1438 Hijri  "));
        // The title as the window shows it: no file, no changes.
        QCOMPARE(h.window->windowHandle()->title(),
                 QStringLiteral("Varuvar-e-Dizere (Case Study) - Finding shares of legal heirs/ claimants"));
        // No file and no edits yet, so the window starts unmodified.
        QVERIFY(!h.window->isWindowModified());
        QVERIFY(h.window->isMaximized());
        for (int slot : BoxSlots()) QCOMPARE(h.text(slot), DefaultText(slot));
        // The net estate is only ever computed, never typed.
        QVERIFY(h.window->box(HeirSlot::NetEstate)->isReadOnly());
        QCOMPARE(h.window->genderList()->count(), 2);
        QCOMPARE(h.window->genderList()->itemText(0), QStringLiteral("Male"));
        QCOMPARE(h.window->genderList()->itemText(1), QStringLiteral("Female"));
        QCOMPARE(h.window->genderList()->currentIndex(), 0);
        QCOMPARE(h.window->heirFrame()->title(), QStringLiteral("When deceased is a Male"));
        QCOMPARE(h.title(), QStringLiteral("PROGRAM EXECUTION RESULTS"));
        QCOMPARE(h.share(), QStringLiteral("SHARE"));
        QVERIFY(!h.window->results()->report()->isVisible());
        // No command has run yet, so the count starts at 0.
        QCOMPARE(h.window->results()->executionCount()->text(), QStringLiteral("0"));
        QCOMPARE(h.window->results()->executionCount()->toolTip(), QStringLiteral("No. of Executions"));
        QCOMPARE(h.status(), QStringLiteral("Vazoz's/ Inheritance as per Muslim law"));
        QCOMPARE(h.window->statusPanel(2)->text(), QStringLiteral("Kordavelle"));
        QCOMPARE(h.window->statusPanel(3)->text(), QStringLiteral("  9th Safar 1438 Hijri  "));

        // The menu bar: the case menu, then the window's commands in order;
        // printing is provided (Ctrl+P).
        const QStringList menus = {"&Case", "E&xit", "&Back", "&Full Report", "&Save Results", "Open_Result",
                                   "&Print_pdf", "&Help", "Ab&out", "&Manual", "&Aayat-e-Dizere"};
        // Menu texts keep their & access-key markers, so the list compares them as written.
        QStringList shown;
        for (QAction* action : h.window->menuBar()->actions()) shown << action->text();
        QCOMPARE(shown, menus);
        // Printz is the menu's print action, with Ctrl+P; Printzz, checked below, is the
        // toolbar's.
        QAction* print = h.window->findChild<QAction*>(QStringLiteral("Printz"));
        QVERIFY(print->isEnabled());
        QCOMPARE(print->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));

        // The toolbar: nine picture buttons in order, printing disabled.
        const QStringList buttons = {"Bandz", "Peechhey", "Reportz", "Mahfooz", "Command1",
                                     "Printzz", "Almadad", "Qismora", "ReplayAyatDizere"};
        // The toolbar order is compared by object name, and each action must carry an icon and a
        // tooltip.
        QStringList order;
        for (QAction* action : h.window->findChild<QToolBar*>()->actions()) {
            order << action->objectName();
            QVERIFY(!action->icon().isNull());
            QVERIFY(!action->toolTip().isEmpty());
        }
        QCOMPARE(order, buttons);
        QVERIFY(h.window->findChild<QAction*>(QStringLiteral("Printzz"))->isEnabled());

        // The class-II boxes: their captions in order, three columns of four.
        for (int k = 0; k < ClassTwoBoxCount; ++k) {
            // k / 4 puts boxes 0 to 3 in column 0, 4 to 7 in column 1 and 8 to 11 in column 2.
            QCheckBox* box = h.window->classTwoFrame()->checkBox(k);
            QCOMPARE(box->text(), QString::fromLatin1(ClassTwoCaptions[k]));
            QCOMPARE(box->parentWidget(), h.window->classTwoFrame()->column(k / 4));
            QVERIFY(!box->isChecked());
        }
    }

    // Each row gives the gender index, the texts typed first, the label double-clicked, and the
    // expected title, explanation, share, status and execution count. The shares come from the
    // 10000 net estate: wives get 1/8 = 1250, a husband with a daughter 1/4 = 2500, and a lone
    // daughter 1/2 = 5000.
    void doubleClickOnAHeirLabelShowsItsShare_data()
    {
        QTest::addColumn<int>("gender");
        QTest::addColumn<Typed>("typed");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("explanation");
        QTest::addColumn<QString>("share");
        QTest::addColumn<QString>("status");
        // validations is the execution count expected after one double-click: 2 for the spouse
        // rows and 1 for the daughter row.
        QTest::addColumn<int>("validations");

        const QString w0 = QStringLiteral("In the case under examination, since the deceased has no wife/ wives, so the "
                                          "share of wife/ wives in the net estate wealth is zero.");
        QTest::newRow("the default case on Wives")
            << 0 << Typed{} << int(HeirSlot::Spouse) << "WIFE'S SHARE"
            << w0 + CRLF + CRLF + TAB + "NIL" << "0" << "Share of Wives" << 2;

        const QString w1 = QStringLiteral("In the case under examination, since the deceased has left sons/ daughters, "
                                          "the share of wife/ wives will be one eighth (1/8) of the net estate wealth i.e.");
        // Two wives and a son: one eighth of 10000 is 1250, and each wife gets 1250 / 2 = 625.
        QTest::newRow("two wives and a son")
            << 0 << Typed{{HeirSlot::Spouse, "2"}, {HeirSlot::Sons, "1"}}
            << int(HeirSlot::Spouse) << "WIFE'S SHARE"
            << w1 + CRLF + CRLF + TAB + "1250" + "  (1/8)" + CRLF + CRLF + "Since, the deceased has left " + "2" +
                   " wives, so the share of each wife will be 1/" + "2" + " of " + "1250" + " i.e. " + CRLF + CRLF +
                   TAB + "625" + CRLF
            << "1250  (1/8)" << "Share of Wives" << 2;

        // This explanation starts with its own CR LF, unlike the wives' texts.
        const QString h1 = CRLF + QStringLiteral("In the case under examination, since the deceased has left sons/ "
                                                 "daughters, the share of husband will be one fourth (1/4) of the net "
                                                 "estate wealth i.e.");
        QTest::newRow("a husband and a daughter")
            << 1 << Typed{{HeirSlot::Spouse, "1"}, {HeirSlot::Daughters, "1"}}
            << int(HeirSlot::Spouse) << "HUSBAND'S SHARE" << h1 + CRLF + CRLF + TAB + "2500" + "  (1/4)"
            << "2500  (1/4)" << "Share of Husband" << 2;

        const QString d1 = QStringLiteral("In the case under consideration, the deceased has left NO son but a daughter "
                                          "only.") + CRLF + CRLF +
                           QStringLiteral("Under the above situation, the daughter will receive share in the net estate "
                                          "wealth equal to one half (1/2) i.e. ") + CRLF;
        QTest::newRow("one daughter validates once")
            << 0 << Typed{{HeirSlot::Daughters, "1"}} << int(HeirSlot::Daughters)
            << "DAUGHTERS' SHARE" << d1 + CRLF + TAB + "5000" + "  (1/2)" << "5000  (1/2)" << "Share of Daughters" << 1;
    }

    void doubleClickOnAHeirLabelShowsItsShare()
    {
        QFETCH(int, gender);
        QFETCH(Typed, typed);
        QFETCH(int, slot);
        Harness h;
        h.chooseGender(gender);
        // Typed in order before the command; a row with no typed texts keeps the defaults.
        for (const auto& [box, text] : typed) h.type(box, text);

        h.doubleClickLabel(slot);

        QTEST(h.title(), "title");
        QFETCH(QString, explanation);
        // The expected text uses CR LF, and Shown turns it into what the pane holds.
        QCOMPARE(h.explanation(), Shown(explanation));
        QTEST(h.share(), "share");
        QTEST(h.status(), "status");
        // Every row keeps the default estate, so the net estate is 10000 in each.
        QCOMPARE(h.text(HeirSlot::NetEstate), QStringLiteral("10000"));
        QFETCH(int, validations);
        QCOMPARE(h.window->results()->executionCount()->text(), QString::number(validations));
        QVERIFY(h.window->results()->explanation()->isVisible());
        // A valid case is expected to show exactly one message, the success notice.
        QCOMPARE(h.dialogs.Messages.size(), std::size_t{1});
        QCOMPARE(h.lastMessage(), QStringLiteral("Current data executed successfully."));
        QCOMPARE(h.dialogs.Messages.back().Icon, MessageIcon::Information);
    }

    // Each row types one bad value and expects its message and icon. focus is the box expected to
    // hold the focus afterwards, or -1 when the focus stays where it was.
    void rejectedInputShowsOnlyItsMessage_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<MessageIcon>("icon");
        QTest::addColumn<int>("focus");  // the box that takes the focus, or -1

        QTest::newRow("five wives") << int(HeirSlot::Spouse) << "5" << "Check number of Wives."
                                    << MessageIcon::Exclamation << int(HeirSlot::Spouse);
        QTest::newRow("101 sons") << int(HeirSlot::Sons) << "101"
                                  << "Check number of Sons, should be limited reasonably."
                                  << MessageIcon::Exclamation << int(HeirSlot::Sons);
        QTest::newRow("two fathers") << int(HeirSlot::Father) << "2" << "For Father write 1 if alive, or 0 if dead."
                                     << MessageIcon::Exclamation << -1;
        // A negative gross estate is reported with an Information icon, unlike the count errors,
        // which use Exclamation.
        QTest::newRow("a negative estate") << int(HeirSlot::GrossEstate) << "-1" << "No estate wealth for inheritance."
                                           << MessageIcon::Information << -1;
    }

    void rejectedInputShowsOnlyItsMessage()
    {
        QFETCH(int, slot);
        QFETCH(QString, text);
        QFETCH(int, focus);
        Harness h;
        // Focus checks need an active window, so the window is activated and waited for first.
        QApplication::setActiveWindow(h.window.get());
        QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
        h.type(slot, text);
        // The focus starts on the name box, so rows that move the focus can be told apart from
        // rows that leave it.
        h.window->box(HeirSlot::DeceasedName)->setFocus();

        // The Mother label is clicked whichever box was made bad, so the check of the whole case
        // is what rejects the input.
        h.doubleClickLabel(HeirSlot::Mother);

        QCOMPARE(h.dialogs.Messages.size(), std::size_t{1});
        QTEST(h.lastMessage(), "message");
        QTEST(h.dialogs.Messages.back().Icon, "icon");
        QCOMPARE(h.status(), QStringLiteral("Vazoz's/ Inheritance as per Muslim law"));
        // When input is rejected, the result panes are emptied rather than left at their default
        // title.
        QCOMPARE(h.title(), QString());
        QCOMPARE(h.share(), QString());
        QCOMPARE(h.explanation(), QString());
        // The bad text stays in its box for the user to correct.
        QCOMPARE(h.text(slot), text);
        // For -1, the name box focused above must still hold the focus.
        const int focused = focus >= 0 ? focus : int(HeirSlot::DeceasedName);
        QVERIFY(h.window->box(focused)->hasFocus());
    }

    void willsAboveAThirdAreSettledWithTheUser_data()
    {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<QString>("wills");
        // The net estate is 12600 minus the wills kept: 12600 - 4200 = 8400, or 12600 - 6201 =
        // 6399.
        QTest::addColumn<QString>("netEstate");
        // (18600 - 1000 - 5000) / 3 = 4200 may be bequeathed without consent.
        QTest::newRow("No takes one third") << MessageAnswer::No << "4200" << "8400";
        QTest::newRow("Yes keeps the wills") << MessageAnswer::Yes << "6201" << "6399";
    }

    void willsAboveAThirdAreSettledWithTheUser()
    {
        QFETCH(MessageAnswer, answer);
        Harness h;
        // 6201 is above the 4200 third, so the command must ask.
        h.type(HeirSlot::Wills, QStringLiteral("6201"));
        // The queued answer is the reply to the first question the command asks, which is the
        // wills question.
        h.dialogs.Answers.push_back(answer);

        h.doubleClickLabel(HeirSlot::Daughters);

        // front() is used because the wills question is expected to be the command's first
        // message.
        QCOMPARE(h.dialogs.Messages.front().Buttons, MessageButtons::YesNo);
        QVERIFY(h.dialogs.Messages.front().Text.starts_with("Check for the sum of Will(s)"));
        QTEST(h.text(HeirSlot::Wills), "wills");
        QTEST(h.text(HeirSlot::NetEstate), "netEstate");
    }

    // Each row is named after a control and gives the signal its trigger must emit; a command may
    // have both a menu action and a toolbar button that emit the same signal.
    void commandsOfTheMainWindowAreHandedToIt_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QByteArray>("signal");
        const QList<std::tuple<const char*, const char*, QByteArray>> commands = {
            {"Exitz", "Bandz", SIGNAL(exitRequested())},       {"Back", "Peechhey", SIGNAL(backRequested())},
            {"Helpz", "Almadad", SIGNAL(helpRequested())},      {"Manual", "Qismora", SIGNAL(manualRequested())},
            {"Aayat", "ReplayAyatDizere", SIGNAL(versesRequested())}, {"About", nullptr, SIGNAL(aboutRequested())},
        };
        // About has no toolbar button, so only its menu row is added.
        for (const auto& [menu, button, signal] : commands) {
            QTest::newRow(menu) << menu << signal;
            if (button) QTest::newRow(button) << button << signal;
        }
    }

    void commandsOfTheMainWindowAreHandedToIt()
    {
        QFETCH(QString, control);
        QFETCH(QByteArray, signal);
        Harness h;
        // QSignalSpy accepts the signal as the signature string that SIGNAL() produced.
        QSignalSpy spy(h.window.get(), signal.constData());
        h.window->findChild<QAction*>(control)->trigger();
        QCOMPARE(spy.count(), 1);
        // These commands are only passed on by signal, and none of them shows a message itself.
        QVERIFY(h.dialogs.Messages.empty());
        // Back alone hides the case window itself; the others leave that to the main window.
        QCOMPARE(h.window->isVisible(), signal != SIGNAL(backRequested()));
    }

    // Rows for the menu action, the toolbar action and a picture button, which is a QToolButton
    // rather than an action.
    void fullReportFillsTheReportPane_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("menu") << "CreateSaveFullReport";
        QTest::newRow("toolbar") << "Reportz";
        QTest::newRow("picture button") << "FullReportxx";
    }

    void fullReportFillsTheReportPane()
    {
        QFETCH(QString, control);
        Harness h;
        h.type(HeirSlot::Spouse, QStringLiteral("1"));
        h.type(HeirSlot::Sons, QStringLiteral("2"));
        h.doubleClickLabel(HeirSlot::Spouse);  // the explanation pane first shows one rule

        // A picture button has no QAction by that name, so findChild returns null and the button
        // is clicked instead.
        if (QAction* action = h.window->findChild<QAction*>(control))
            action->trigger();
        else
            QTest::mouseClick(h.window->findChild<QToolButton*>(control), Qt::LeftButton);

        // The report pane takes the place of the explanation pane.
        QVERIFY(h.window->results()->report()->isVisible());
        QVERIFY(!h.window->results()->explanation()->isVisible());
        const QString report = h.report();
        QVERIFY2(report.startsWith(QStringLiteral("\nHERE IS THE COMPLETE RESULT OBTAINED FROM THE QISMORA SOFTWARE.")),
                 qPrintable(report.left(200)));
        for (const char* step : {"STEP - 1 (INPUTS & INDIVIDUAL REPORTS):", "STEP - 2 (RESIDUARIES [ASABA'T]):",
                                 "STEP - 3 (AUL/ RADD):"})
            QVERIFY2(report.contains(QLatin1String(step)), step);
        // The report is also written to a file named FullReport in the data folder. The pane is
        // expected to hold "\n" followed by the file's text, with CR LF turned into LF and the
        // last character dropped.
        QFile file(QDir(QString::fromStdString(h.session.DataFolder.string())).filePath(QStringLiteral("FullReport")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QStringLiteral("\n") + Shown(QString::fromUtf8(file.readAll())).chopped(1), report);
    }

    void genderSwitchChangesTheSpouseCaption()
    {
        Harness h;
        h.type(HeirSlot::Spouse, QStringLiteral("2"));
        h.doubleClickLabel(HeirSlot::Spouse);
        // The wives' count reaches the session's case only when a command runs.
        QCOMPARE(h.session.Case.Heirs.Wives, 2);

        // Switching to Female relabels the spouse box as Husband, resets the wives to 0 and clears
        // the shown share.
        h.chooseGender(1);
        QCOMPARE(h.window->heirFrame()->title(), QStringLiteral("Informations of the deceased Female"));
        QCOMPARE(h.window->label(HeirSlot::Spouse)->text(), QStringLiteral("Husband"));
        // The box's accessible name follows its label's caption.
        QCOMPARE(AccessibleName(h.window->box(HeirSlot::Spouse)), QStringLiteral("Husband"));
        QCOMPARE(h.session.Case.Heirs.Wives, 0);
        // The wives' count and share do not carry over to the husband.
        QCOMPARE(h.text(HeirSlot::Spouse), QStringLiteral("0"));
        QCOMPARE(h.share(), QString());
        QCOMPARE(h.explanation(), QString());
        QCOMPARE(h.title(), QStringLiteral("PROGRAM EXECUTION RESULTS"));

        h.type(HeirSlot::Spouse, QStringLiteral("1"));
        h.doubleClickLabel(HeirSlot::Spouse);
        QCOMPARE(h.status(), QStringLiteral("Share of Husband"));
        // The session now holds one husband; switching back to Male resets that count to 0.
        QCOMPARE(h.session.Case.Heirs.Husband, 1);

        h.chooseGender(0);
        QCOMPARE(h.window->heirFrame()->title(), QStringLiteral("Informations of the deceased Male"));
        QCOMPARE(h.window->label(HeirSlot::Spouse)->text(), QStringLiteral("Wives"));
        QCOMPARE(h.session.Case.Heirs.Husband, 0);
    }

    // From the keyboard: Return in a heir's box or "Show share" in its
    // label's context menu does what a double-click on the label does.
    void returnInAHeirBoxShowsItsShare()
    {
        Harness h;
        h.type(HeirSlot::Mother, QStringLiteral("1"));
        QTest::keyClick(h.window->box(HeirSlot::Mother), Qt::Key_Return);
        QCOMPARE(h.status(), QStringLiteral("Share of Mother"));
        QCOMPARE(h.lastMessage(), QStringLiteral("Current data executed successfully."));
        const QString share = h.share();
        QVERIFY(!share.isEmpty());

        QAction* showShare = h.window->label(HeirSlot::Father)->findChild<QAction*>(QStringLiteral("ShowShare"));
        QVERIFY(showShare);
        QCOMPARE(showShare->text(), QStringLiteral("Show share"));
        QCOMPARE(h.window->label(HeirSlot::Father)->contextMenuPolicy(), Qt::ActionsContextMenu);
        // Triggering the action on the Father label, a different heir, shows that each label has
        // its own action.
        showShare->trigger();
        QCOMPARE(h.status(), QStringLiteral("Share of Father"));
    }

    // F1 asks for Help, and each menu has its own access key.
    void helpKeyAndAccessKeys()
    {
        Harness h;
        // F1 is handled only while the window is active.
        h.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
        QSignalSpy help(h.window.get(), &CaseStudy::helpRequested);
        // F1 is pressed inside a box, so it works from a focused child and not only from the
        // window itself.
        QTest::keyClick(h.window->box(HeirSlot::Sons), Qt::Key_F1);
        QCOMPARE(help.count(), 1);

        // Takes the letter after each &. The eleven menu texts give c, x, b, f, s, p, h, o, m and
        // a. Open_Result has no & and adds nothing, so ten distinct letters are expected.
        QStringList keys;
        for (QAction* action : h.window->menuBar()->actions()) {
            const QString text = action->text();
            const qsizetype at = text.indexOf(QLatin1Char('&'));
            if (at >= 0 && at + 1 < text.size()) keys << text.mid(at + 1, 1).toLower();
        }
        QCOMPARE(keys.size(), 10);  // all but Open_Result
        // A set of the letters is as large as the list only if no letter repeats.
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
    }

    void newCaseClearsTheHeirsAndKeepsTheEstate()
    {
        Harness h;
        // A spouse, sons, the mother and uterine brothers, so several heir boxes hold a 1 before
        // the reset.
        const QList<int> heirSlots = {HeirSlot::Spouse, HeirSlot::Sons, HeirSlot::Mother, HeirSlot::UterineBrothers};
        for (int slot : heirSlots) h.type(slot, QStringLiteral("1"));
        h.type(HeirSlot::DeceasedName, QStringLiteral("AMINA"));
        h.type(HeirSlot::GrossEstate, QStringLiteral("50000"));
        h.chooseGender(1);
        // Class-II boxes 0, 7 and 11, one from each of the three columns, are ticked to check that
        // the reset clears every column.
        for (int k : {0, 7, 11}) h.window->classTwoFrame()->checkBox(k)->setChecked(true);
        h.doubleClickLabel(HeirSlot::Spouse);
        ActiveLabel* picture = h.window->heirFrame()->newCasePicture();

        QTest::mouseClick(picture, Qt::LeftButton);

        for (int slot : BoxSlots())
            if (IsHeirSlot(slot)) QCOMPARE(h.text(slot), QStringLiteral("0"));
        for (int k = 0; k < ClassTwoBoxCount; ++k) QVERIFY(!h.window->classTwoFrame()->checkBox(k)->isChecked());
        QCOMPARE(h.text(HeirSlot::DeceasedName), QStringLiteral("AMINA"));
        QCOMPARE(h.text(HeirSlot::GrossEstate), QStringLiteral("50000"));
        // The estate boxes keep their values, so the net estate is recomputed: 50000 - 1000 - 5000
        // - 2600 = 41400.
        QCOMPARE(h.text(HeirSlot::NetEstate), QStringLiteral("41400"));
        // The gender stays Female.
        QCOMPARE(h.window->genderList()->currentIndex(), 1);
        QCOMPARE(h.title(), QStringLiteral("PROGRAM EXECUTION RESULTS"));
        QCOMPARE(h.share(), QString());
        QCOMPARE(h.explanation(), QString());
        QCOMPARE(h.report(), QString());
        // The boxes changed, so the border of the press is gone again.
        QCOMPARE(picture->frameShape(), QFrame::NoFrame);

        // With nothing to change the border stays until a box changes.
        QTest::mouseClick(picture, Qt::LeftButton);
        // With every heir already at 0 the press changes nothing, so its border stays.
        QCOMPARE(picture->frameShape(), QFrame::Box);
        h.type(HeirSlot::Sons, QStringLiteral("3"));
        // Any edit of a box clears the border.
        QCOMPARE(picture->frameShape(), QFrame::NoFrame);
    }

    // Each row gives the selector clicked, whether the heir captions are Urdu (otherwise Arabic),
    // whether the Urdu or Arabic overlays of the class-II columns show, and the value stored in
    // settings. English keeps the Urdu heir captions and shows neither overlay.
    void captionLanguages_data()
    {
        QTest::addColumn<CaptionLanguage>("mode");
        QTest::addColumn<bool>("urduHeirs");
        QTest::addColumn<bool>("urduOverlay");
        QTest::addColumn<bool>("arabicOverlay");
        QTest::addColumn<QString>("stored");

        QTest::newRow("Urdu") << CaptionLanguage::Urdu << true << true << false << "0";
        QTest::newRow("English") << CaptionLanguage::English << true << false << false << "1";
        QTest::newRow("Arabic") << CaptionLanguage::Arabic << false << false << true << "2";
    }

    void captionLanguages()
    {
        QFETCH(CaptionLanguage, mode);
        QFETCH(bool, urduHeirs);
        QFETCH(bool, urduOverlay);
        QFETCH(bool, arabicOverlay);
        Harness h;
        HeirFrame* heirs = h.window->heirFrame();
        // Checks every caption for the given gender. Each heir other than the spouse shows exactly
        // one of its two captions, only the spouse caption for that gender shows, and all three
        // class-II columns show the row's overlays.
        const auto checkCaptions = [&](DeceasedGender gender) {
            for (int slot : BoxSlots()) {
                if (!IsHeirSlot(slot) || slot == HeirSlot::Spouse) continue;
                QCOMPARE(heirs->urduCaption(slot)->isVisible(), urduHeirs);
                QCOMPARE(heirs->arabicCaption(slot)->isVisible(), !urduHeirs);
            }
            const bool female = gender == DeceasedGender::Female;
            QCOMPARE(heirs->urduSpouse(DeceasedGender::Male)->isVisible(), urduHeirs && !female);
            QCOMPARE(heirs->urduSpouse(DeceasedGender::Female)->isVisible(), urduHeirs && female);
            QCOMPARE(heirs->arabicSpouse(DeceasedGender::Male)->isVisible(), !urduHeirs && !female);
            QCOMPARE(heirs->arabicSpouse(DeceasedGender::Female)->isVisible(), !urduHeirs && female);
            for (int c = 0; c < 3; ++c) {
                QCOMPARE(h.window->classTwoFrame()->column(c)->urduOverlay()->isVisible(), urduOverlay);
                QCOMPARE(h.window->classTwoFrame()->column(c)->arabicOverlay()->isVisible(), arabicOverlay);
            }
        };
        // A female case with a husband, a son and two ticks: choosing a mode
        // changes the captions and never the case.
        h.chooseGender(1);
        h.type(HeirSlot::Spouse, QStringLiteral("1"));
        h.type(HeirSlot::Sons, QStringLiteral("2"));
        h.window->classTwoFrame()->checkBox(3)->setChecked(true);
        h.window->classTwoFrame()->checkBox(9)->setChecked(true);
        QStringList before;
        for (int slot : BoxSlots()) before << h.text(slot);

        // The selector is clicked after the case is filled, so the test can check that the case is
        // left untouched.
        QTest::mouseClick(h.window->results()->languages()->label(mode), Qt::LeftButton);

        QCOMPARE(h.window->genderList()->currentIndex(), 1);
        // The gender stays Female both in the list and in the session's boxes.
        QCOMPARE(h.session.Boxes.GenderIndex, 1);
        QCOMPARE(h.window->label(HeirSlot::Spouse)->text(), QStringLiteral("Husband"));
        QStringList after;
        for (int slot : BoxSlots()) after << h.text(slot);
        QCOMPARE(after, before);
        for (int k = 0; k < ClassTwoBoxCount; ++k)
            QCOMPARE(h.window->classTwoFrame()->checkBox(k)->isChecked(), k == 3 || k == 9);
        checkCaptions(DeceasedGender::Female);
        // A command after the switch still computes for a husband, not for wives.
        h.doubleClickLabel(HeirSlot::Spouse);
        QCOMPARE(h.status(), QStringLiteral("Share of Husband"));
        QCOMPARE(h.session.Case.Heirs.Husband, 1);
        QCOMPARE(h.session.Case.Heirs.Wives, 0);
        h.chooseGender(0);
        checkCaptions(DeceasedGender::Male);
        // Every selector keeps its caption. Only the chosen one gets a box frame and the 192,0,0
        // text colour; the others keep the application's button text colour.
        for (int m = 0; m < CaptionLanguageCount; ++m) {
            ActiveLabel* selector = h.window->results()->languages()->label(static_cast<CaptionLanguage>(m));
            const bool chosen = m == static_cast<int>(mode);
            QCOMPARE(selector->text(), QString::fromLatin1(SelectorCaptions[m]));
            QCOMPARE(selector->frameShape(), chosen ? QFrame::Box : QFrame::NoFrame);
            QCOMPARE(selector->palette().color(QPalette::WindowText),
                     chosen ? QColor(192, 0, 0) : QApplication::palette().color(QPalette::ButtonText));
        }
        // The chosen mode is stored as its index: 0 for Urdu, 1 for English and 2 for Arabic.
        QTEST(QSettings(QStringLiteral("Qismora"), QStringLiteral("Qismora"))
                  .value(QStringLiteral("LanguageSetting/LblPressed"))
                  .toString(),
              "stored");

        h.chooseGender(1);
        checkCaptions(DeceasedGender::Female);
        // The check squares stay uncovered and can be ticked.
        QCheckBox* box = h.window->classTwoFrame()->checkBox(5);
        // Box 5 sits in column 1 (5 / 4 = 1), and both of that column's overlays must start more
        // than 4 pixels right of the box's left edge.
        for (QWidget* overlay : {h.window->classTwoFrame()->column(1)->urduOverlay(),
                                 h.window->classTwoFrame()->column(1)->arabicOverlay()})
            QVERIFY(overlay->geometry().left() > box->geometry().left() + 4);
        // Clicks at x = 6, inside the strip the overlays leave uncovered, and the tick must take.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        QVERIFY(box->isChecked());
    }

    void everyCaptionIsWrittenInItsOwnScript()
    {
        // Both scripts are expected to resolve to the same font family, as QFontInfo reports it on
        // this system.
        QCOMPARE(QFontInfo(UrduFont()).family(), QStringLiteral("Noto Naskh Arabic"));
        QCOMPARE(QFontInfo(ArabicFont()).family(), QStringLiteral("Noto Naskh Arabic"));
        // Urdu writes ی ک ہ ھ ے where Arabic writes ي ك ه; a caption that mixes
        // them shapes wrongly in its font.
        const QString arabicOnly = QString::fromUtf8("يكه");
        const QString urduOnly = QString::fromUtf8("یکہھے");
        // Each caption must be non-empty and right-to-left. An Urdu caption may contain none of
        // the Arabic-only letters, and an Arabic caption none of the Urdu-only ones; what names
        // the caption in a failure message.
        const auto check = [&](const QString& urdu, const QString& arabic, const QString& what) {
            QVERIFY2(!urdu.isEmpty() && urdu.isRightToLeft(), qPrintable(what));
            for (QChar c : arabicOnly) QVERIFY2(!urdu.contains(c), qPrintable(what + " (Urdu)"));
            if (arabic.isNull()) return;  // the estate labels have Urdu captions only
            QVERIFY2(!arabic.isEmpty() && arabic.isRightToLeft(), qPrintable(what));
            for (QChar c : urduOnly) QVERIFY2(!arabic.contains(c), qPrintable(what + " (Arabic)"));
        };
        for (int slot : BoxSlots())
            if (IsHeirSlot(slot) && slot != HeirSlot::Spouse)
                check(UrduHeirCaption(slot), ArabicHeirCaption(slot), QString::number(slot));
        for (DeceasedGender gender : {DeceasedGender::Male, DeceasedGender::Female})
            check(UrduSpouseCaption(gender), ArabicSpouseCaption(gender), QStringLiteral("spouse"));
        for (int k = 0; k < ClassTwoBoxCount; ++k)
            check(UrduClassTwoCaption(k), ArabicClassTwoCaption(k), QString::fromLatin1(ClassTwoCaptions[k]));
        // The estate boxes, from DeceasedName to NetEstate, are checked with a null Arabic text,
        // which makes check stop after the Urdu part.
        for (int slot = HeirSlot::DeceasedName; slot <= HeirSlot::NetEstate; ++slot)
            check(UrduEstateCaption(slot), QString(), QString::number(slot));
    }

    // Only Yes to the replace question writes over the file; No and Cancel leave the earlier text.
    void savingAsksBeforeReplacingAFile_data()
    {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("No") << MessageAnswer::No << false;
        QTest::newRow("Cancel") << MessageAnswer::Cancel << false;
        QTest::newRow("Yes") << MessageAnswer::Yes << true;
    }

    void savingAsksBeforeReplacingAFile()
    {
        QFETCH(MessageAnswer, answer);
        QFETCH(bool, replaced);
        Harness h;
        const QString folder = QString::fromStdString(h.session.ResultsFolder.string());
        const QString path = QDir(folder).filePath(QStringLiteral("Result1.txt"));
        // Known earlier content, so the test can tell whether the file was replaced.
        const QByteArray before = "an earlier result\r\n";
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(before);
        }
        h.type(HeirSlot::Daughters, QStringLiteral("1"));
        // The daughter command fills the share texts that saving writes.
        h.doubleClickLabel(HeirSlot::Daughters);
        // The scripted save dialog returns the existing file, so the window must ask before
        // replacing it.
        h.dialogs.SaveChoice = path.toStdString();
        h.dialogs.Answers.push_back(answer);

        h.trigger("SaveResults");

        QCOMPARE(h.dialogs.SaveRequests.size(), std::size_t{1});
        // The save dialog starts in the results folder and suggests the deceased's name from its
        // box.
        QCOMPARE(QString::fromStdString(h.dialogs.SaveRequests[0].Folder), folder);
        QCOMPARE(h.dialogs.SaveRequests[0].SuggestedName, std::string("DEZADUZE"));
        QCOMPARE(h.dialogs.SaveRequests[0].FilterName, std::string("All Text Files (*.txt)"));
        QCOMPARE(h.dialogs.SaveRequests[0].Pattern, std::string("*.txt"));
        const RecordedMessage& question = h.dialogs.Messages.back();
        QCOMPARE(QString::fromStdString(question.Text),
                 "File with the name Result1.txt already exists in the folder." + CRLF +
                     "Would you like to replace the existing file?");
        QCOMPARE(question.Icon, MessageIcon::Exclamation);
        QCOMPARE(question.Buttons, MessageButtons::YesNoCancel);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A saved result is the title line, then the session's Text2, then a final CR LF.
        const QByteArray saved = "DAUGHTERS' SHARE\r\n" + QByteArray::fromStdString(h.session.View.Text2) + "\r\n";
        QCOMPARE(file.readAll(), replaced ? saved : before);
    }

    void openResultHandsTheChoiceToTheDesktop_data()
    {
        QTest::addColumn<QString>("chosen");
        // Any path works here; the test checks only that the path is passed on to the desktop, not
        // that it exists.
        QTest::newRow("a file") << "/results/Result1.txt";
        QTest::newRow("cancelled") << QString();
    }

    void openResultHandsTheChoiceToTheDesktop()
    {
        QFETCH(QString, chosen);
        Harness h;
        // Leaving OpenChoice unset stands for a cancelled open dialog, and then nothing may be
        // passed to the desktop.
        if (!chosen.isEmpty()) h.dialogs.OpenChoice = chosen.toStdString();

        // Command1 is the toolbar button that everyControlHasAnAccessibleName names Open result.
        QTest::mouseClick(h.window->findChild<QToolButton*>(QStringLiteral("Command1")), Qt::LeftButton);

        QCOMPARE(h.dialogs.OpenRequests.size(), std::size_t{1});
        QCOMPARE(h.dialogs.OpenRequests[0].FilterName, std::string("All Text Files (*.txt)"));
        const std::vector<std::string> expected =
            chosen.isEmpty() ? std::vector<std::string>{} : std::vector<std::string>{chosen.toStdString()};
        QCOMPARE(h.dialogs.OpenedPaths, expected);
    }

    // Each double-click on a number box turns a non-zero value into 0 and a 0 into 1, so 18600
    // becomes 0, then 1, then 0. The name is not a number and stays as it is.
    void doubleClickOnABoxTogglesIt_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("after");  // the text after each double-click
        QTest::newRow("gross estate") << int(HeirSlot::GrossEstate) << "18600" << QStringList{"0", "1", "0"};
        QTest::newRow("sons") << int(HeirSlot::Sons) << "3" << QStringList{"0", "1"};
        QTest::newRow("the name is no number") << int(HeirSlot::DeceasedName) << "DEZADUZE"
                                               << QStringList{"DEZADUZE"};
    }

    void doubleClickOnABoxTogglesIt()
    {
        QFETCH(int, slot);
        QFETCH(QString, typed);
        QFETCH(QStringList, after);
        Harness h;
        h.type(slot, typed);
        for (const QString& text : after) {
            QTest::mouseDClick(h.window->box(slot), Qt::LeftButton);
            QCOMPARE(h.text(slot), text);
        }
        // Toggling is silent: no message is shown.
        QVERIFY(h.dialogs.Messages.empty());
    }

    void doubleClickOnTheCountShowsIt()
    {
        Harness h;
        // In the default case, one double-click on the Wives label adds 2 to the count, as the
        // wives row of doubleClickOnAHeirLabelShowsItsShare also expects.
        h.doubleClickLabel(HeirSlot::Spouse);
        QTest::mouseDClick(h.window->results()->executionCount(), Qt::LeftButton);
        QCOMPARE(h.lastMessage(), QStringLiteral("Number of executions of this program = 2"));
        QCOMPARE(h.dialogs.Messages.back().Icon, MessageIcon::Information);
    }

    void classTwoHelpExplainsTheClass()
    {
        Harness h;
        QTest::mouseDClick(h.window->classTwoFrame()->helpPicture(), Qt::LeftButton);
        const QString help = "WE ARE CLASS II RESIDUARIES [ASABA'T] AND INHERIT IN ABSENCE OF CLASS I" + CRLF +
                             "RESIDUARIES [ASABA'T] (WHO ARE IN THE ABOVE FRAME), MOREOVER, WE" + CRLF +
                             "SUCCEED IN ORDER OF OUR APPEARANCE IN THIS LIST FROM LEFT TO" + CRLF +
                             "RIGHT & FROM TOP TO BOTTOM.";
        QCOMPARE(h.title(), QStringLiteral("CLASS II RESIDUARY (ASABA')"));
        // The help fills the result panes with a fixed zero share and shows the same text as an
        // Information message.
        QCOMPARE(h.share(), QStringLiteral("0(0/1)"));
        QCOMPARE(h.explanation(), Shown(help));
        QVERIFY(!h.window->results()->report()->isVisible());
        QCOMPARE(h.lastMessage(), help);
        QCOMPARE(h.dialogs.Messages.back().Icon, MessageIcon::Information);
    }

    void negativeNetEstateTurnsThePanesRed()
    {
        Harness h;
        // 15000 - 10000 - 10000 - 0 = -5000, a negative net estate.
        h.type(HeirSlot::GrossEstate, QStringLiteral("15000"));
        h.type(HeirSlot::FuneralExpenses, QStringLiteral("10000"));
        h.type(HeirSlot::Debts, QStringLiteral("10000"));
        h.type(HeirSlot::Wills, QStringLiteral("0"));
        QPlainTextEdit* panes[] = {h.window->results()->explanation(), h.window->results()->report()};

        h.doubleClickLabel(HeirSlot::Daughters);
        QCOMPARE(h.text(HeirSlot::NetEstate), QStringLiteral("-5000"));
        // front() is used because the Critical notice is the command's first message.
        QCOMPARE(h.dialogs.Messages.front().Icon, MessageIcon::Critical);
        // Both panes turn red, including the report pane, which is not shown at this point.
        for (QPlainTextEdit* pane : panes) QCOMPARE(pane->palette().color(QPalette::Text), QColor(Qt::red));

        // 30000 - 10000 - 10000 - 0 = 10000, and on the next command the panes go back to black.
        h.type(HeirSlot::GrossEstate, QStringLiteral("30000"));
        h.doubleClickLabel(HeirSlot::Daughters);
        for (QPlainTextEdit* pane : panes) QCOMPARE(pane->palette().color(QPalette::Text), QColor(Qt::black));
    }

    void closeBoxReturnsAndTheNextLoadStartsAfresh()
    {
        Harness h;
        // Two spies tell the close box apart from the Back command, because the two emit different
        // signals.
        QSignalSpy closed(h.window.get(), &CaseStudy::closedByCloseBox);
        QSignalSpy back(h.window.get(), &CaseStudy::backRequested);
        h.type(HeirSlot::Sons, QStringLiteral("3"));
        h.type(HeirSlot::DeceasedName, QStringLiteral("AMINA"));
        h.doubleClickLabel(HeirSlot::Sons);
        // Arabic captions are chosen so the test can see that they survive Back and are reset by a
        // new window.
        QTest::mouseClick(h.window->results()->languages()->label(CaptionLanguage::Arabic), Qt::LeftButton);

        // Back hides the window and keeps everything as it was.
        h.trigger("Back");
        QCOMPARE(back.count(), 1);
        QVERIFY(!h.window->isVisible());
        // Shown again after Back, the inputs and the caption language are as they were.
        h.window->show();
        QCOMPARE(h.text(HeirSlot::Sons), QStringLiteral("3"));
        QCOMPARE(h.window->captionLanguage(), CaptionLanguage::Arabic);

        // close() returns true when the close is accepted, and the close box emits
        // closedByCloseBox once.
        QVERIFY(h.window->close());
        QCOMPARE(closed.count(), 1);
        QVERIFY(!h.window->isVisible());

        // The owner loads a new window: default inputs, Urdu captions, and
        // the execution count goes on.
        h.window = std::make_unique<CaseStudy>(h.session);
        // The new window on the same session is never shown; its boxes are read directly.
        for (int slot : BoxSlots()) QCOMPARE(h.text(slot), DefaultText(slot));
        QCOMPARE(h.window->captionLanguage(), CaptionLanguage::Urdu);
        // The count carries over to the new window: it stays at the 2 left by the earlier Sons
        // command.
        QCOMPARE(h.window->results()->executionCount()->text(), QStringLiteral("2"));
    }

    void everyControlHasAnAccessibleName()
    {
        Harness h;
        // Each picture control, found by object name, with the accessible name it must have. Two
        // controls may share a name, as both full report controls do.
        const QList<QPair<QString, QString>> pictures = {
            {"Bandz", "Exit"}, {"Peechhey", "Back"}, {"Reportz", "Full report"}, {"Mahfooz", "Save results"},
            {"Command1", "Open result"}, {"Printzz", "Print"}, {"Almadad", "Help"}, {"Qismora", "User manual"},
            {"ReplayAyatDizere", "Verses of inheritance"}, {"FullReportxx", "Full report"}, {"Image2", "New case"},
            {"Image37", "Class II residuaries"}, {"Image42_0", "Animation"}, {"Image42_1", "Animation"},
            {"Image42_2", "Animation"},
        };
        for (const auto& [object, name] : pictures) {
            QWidget* widget = h.window->findChild<QWidget*>(object);
            QVERIFY2(widget, qPrintable(object));
            QCOMPARE(AccessibleName(widget), name);
        }
        // Each box is named by its label's caption and labelled by the label.
        const auto labelledBy = [](QWidget* input, QWidget* label) {
            // True when the Label relations of the input include the given label widget.
            for (const auto& [other, relation] :
                 QAccessible::queryAccessibleInterface(input)->relations(QAccessible::Label))
                if (other->object() == label) return true;
            return false;
        };
        for (int slot : BoxSlots()) {
            QCOMPARE(AccessibleName(h.window->box(slot)), h.window->label(slot)->text());
            QVERIFY(labelledBy(h.window->box(slot), h.window->label(slot)));
        }
        QVERIFY(labelledBy(h.window->genderList(), h.window->label(HeirSlot::GenderLabel)));
        for (QCheckBox* box : h.window->findChildren<QCheckBox*>()) QCOMPARE(AccessibleName(box), box->text());
        for (QLabel* label : h.window->findChildren<QLabel*>()) {
            // Empty labels are skipped, because they have no text to name them by.
            if (label->text().isEmpty()) continue;
            // A label in rich text (the chart's legend) is named by its text without the markup.
            QTextDocument plain;
            plain.setHtml(label->text());
            QCOMPARE(AccessibleName(label), label->textFormat() == Qt::RichText ? plain.toPlainText() : label->text());
        }
        // Every visible control, clickable labels included, must have a non-empty name; a label
        // with neither text nor pixmap is exempt.
        for (QWidget* widget : h.window->findChildren<QWidget*>()) {
            const bool control = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
                                 qobject_cast<QComboBox*>(widget) || qobject_cast<QPlainTextEdit*>(widget) ||
                                 qobject_cast<ActiveLabel*>(widget);
            const bool blankLabel = qobject_cast<QLabel*>(widget) && static_cast<QLabel*>(widget)->text().isEmpty() &&
                                    static_cast<QLabel*>(widget)->pixmap().isNull();
            if (control && !blankLabel && widget->isVisible())
                QVERIFY2(!AccessibleName(widget).isEmpty(), qPrintable(widget->objectName()));
        }

        // The press action of a heir label does what its double-click does.
        QAccessibleInterface* wives = QAccessible::queryAccessibleInterface(h.window->label(HeirSlot::Spouse));
        // The label offers a press action through QAccessibleActionInterface.
        QVERIFY(wives->actionInterface());
        QVERIFY(wives->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        wives->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(h.status(), QStringLiteral("Share of Wives"));
        QCOMPARE(h.lastMessage(), QStringLiteral("Current data executed successfully."));
    }

    void animationShowsOnePictureAtATime()
    {
        Harness h;
        // In the window, the animation steps once a second and runs from the start.
        QCOMPARE(h.window->estateFrame()->animation()->timer()->interval(), 1000);
        QVERIFY(h.window->estateFrame()->animation()->timer()->isActive());

        AnimatedPicture animation;  // on its own, so that no tick comes between the steps
        animation.show();
        const auto shown = [&] {
            QList<int> visible;
            for (int i = 0; i < 3; ++i)
                if (animation.picture(i)->isVisible()) visible << i;
            return visible;
        };
        // At first all three pictures are visible; after that, each tick shows just one, in the
        // order 1, 0, 2, 1.
        QCOMPARE(shown(), (QList<int>{0, 1, 2}));
        for (int expected : {1, 0, 2, 1}) {
            animation.tick();
            QCOMPARE(shown(), QList<int>{expected});
        }
        // A click on a picture stops the timer and sets its interval to 0; a second click restarts
        // it at 1000 ms.
        QTest::mouseClick(animation.picture(1), Qt::LeftButton);
        QVERIFY(!animation.timer()->isActive());
        QCOMPARE(animation.timer()->interval(), 0);
        QTest::mouseClick(animation.picture(1), Qt::LeftButton);
        QVERIFY(animation.timer()->isActive());
        QCOMPARE(animation.timer()->interval(), 1000);
    }

    // The content fills the room below the toolbar: the result panes take
    // the height beside the input frames and the width they leave.
    void contentFillsTheWindow()
    {
        Harness h;  // maximized on the offscreen screen
        // The content is expected at (0, 0), filling its parent, the stage.
        QWidget* content = h.window->contentFrame();
        QWidget* stage = content->parentWidget();
        const auto fills = [&] {
            return content->pos() == QPoint(0, 0) && content->size() == stage->size();
        };
        // QTRY_ waits for the layout, which may settle after the window is exposed.
        QTRY_VERIFY(fills());
        QWidget* panes = h.window->results();
        QWidget* left = h.window->heirFrame();
        // Beside the inputs, as wide as the room right of them.
        QVERIFY(panes->x() > left->geometry().right());
        // The panes must end within 20 pixels of the content's right edge and take all but 20
        // pixels of its height.
        QVERIFY(content->width() - panes->geometry().right() < 20);
        QVERIFY(panes->height() > content->height() - 20);

        h.window->showNormal();
        // 1800 x 1150 fits the 1920 x 1200 offscreen screen that main sets up, so the window can
        // take that size.
        h.window->resize(1800, 1150);
        QTRY_COMPARE(h.window->width(), 1800);
        QTRY_VERIFY(fills());

        // Smaller than the content, the window scrolls instead of squeezing it.
        h.window->resize(500, 400);
        // At 500 x 400 the content keeps its least size, the larger of its minimum size hint and
        // its minimum size.
        QTRY_COMPARE(h.window->width(), 500);
        QCOMPARE(content->size(), content->minimumSizeHint().expandedTo(content->minimumSize()));
        QCOMPARE(content->pos(), QPoint(0, 0));
    }

    // Without a window manager to maximize it, the window takes the
    // available screen rather than its least size.
    void normalWindowTakesTheAvailableScreen()
    {
        Harness h;
        h.window->showNormal();
        // Available geometry leaves out areas the platform reserves, such as task bars.
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QTRY_COMPARE(h.window->size(), available.size());
    }
};

namespace {

// Saves pictures of the window, one per caption language, filled with a case.
int SaveScreenshots(const QString& folder, const QString& tag)
{
    // Runs outside the QTest run, so it turns on test mode itself.
    QStandardPaths::setTestModeEnabled(true);
    Harness h;
    QScreen* screen = QGuiApplication::primaryScreen();
    // The geometry is set to the available area before maximizing, for platforms without a window
    // manager to do it.
    h.window->setGeometry(screen->availableGeometry());
    h.window->showMaximized();
    // The case used for each picture: two wives, two sons, a daughter, both parents and two full
    // sisters.
    const Typed typed = {{HeirSlot::Spouse, "2"}, {HeirSlot::Sons, "2"}, {HeirSlot::Daughters, "1"},
                                              {HeirSlot::Father, "1"}, {HeirSlot::Mother, "1"}, {HeirSlot::FullSisters, "2"}};
    // Waits 200 ms for painting, saves TAG-NAME.png in the folder and prints the path; returns
    // false when saving fails.
    const auto shoot = [&](const QString& name) {
        QTest::qWait(200);
        const QString path = QDir(folder).filePath(tag + QLatin1Char('-') + name + QStringLiteral(".png"));
        if (!h.window->grab().save(path)) return false;
        qInfo("%s", qPrintable(path));
        return true;
    };
    bool ok = true;
    const char* names[] = {"urdu", "english", "arabic"};
    // One picture per caption language: the selector is clicked, the case is typed again, class-II
    // box 4 is ticked, and a share is shown, Daughters for English and Spouse otherwise.
    for (int m = 0; m < CaptionLanguageCount; ++m) {
        QTest::mouseClick(h.window->results()->languages()->label(static_cast<CaptionLanguage>(m)), Qt::LeftButton);
        for (const auto& [slot, text] : typed) h.type(slot, text);
        h.window->classTwoFrame()->checkBox(4)->setChecked(true);
        h.doubleClickLabel(m == 1 ? HeirSlot::Daughters : HeirSlot::Spouse);
        // shoot is evaluated before &&, so every picture is tried even after an earlier failure,
        // while ok keeps track of any failure.
        ok = shoot(QLatin1String(names[m])) && ok;
    }
    // A female case with a husband, taken after the language loop, which leaves Arabic chosen,
    // with the full report shown.
    h.chooseGender(1);
    h.type(HeirSlot::Spouse, QStringLiteral("1"));
    h.trigger("CreateSaveFullReport");
    ok = shoot(QStringLiteral("arabic-female-report")) && ok;
    // The case menu, dropped down from the menu bar.
    if (auto* menu = h.window->findChild<QMenu*>(QStringLiteral("CaseMenu"))) {
        menu->popup(h.window->mapToGlobal(QPoint(0, h.window->menuBar()->height())));
        QTest::qWait(200);
        const QString path = QDir(folder).filePath(tag + QStringLiteral("-case-menu.png"));
        ok = menu->grab().save(path) && ok;
        menu->hide();
    }
    h.window->showNormal();
    // A last picture of the normal window at 900 x 600.
    h.window->resize(900, 600);
    ok = shoot(QStringLiteral("normal-900x600")) && ok;
    // The exit status is 0 only if every picture was saved.
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    // Offscreen, the tests run on a screen of 1920 x 1200, on which the
    // maximized window shows all of its content.
    QTemporaryDir screenConfig;
    // Only the offscreen platform is given a screen file; other platforms keep their real screens.
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen")) {
        const QString path = screenConfig.filePath(QStringLiteral("screen.json"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            // The screen file describes one 1920 x 1200 screen at 96 DPI with a device pixel ratio
            // of 1, so the sizes in the tests are exact pixels.
            file.write(R"({"screens": [{"name": "Offscreen", "x": 0, "y": 0, "width": 1920, "height": 1200,)"
                       R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            file.close();
            // Set before QApplication is built, because the platform is chosen from
            // QT_QPA_PLATFORM when the application starts. screenConfig lives until main returns,
            // so the file exists for the whole run.
            qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).toLocal8Bit());
        }
    }
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const qsizetype at = arguments.indexOf(QStringLiteral("--screenshot"));
    // --screenshot needs two arguments after it, the folder and the tag; without both, the tests
    // run as usual.
    if (at >= 0 && at + 2 < arguments.size()) return SaveScreenshots(arguments[at + 1], arguments[at + 2]);
    CaseWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "case_window_test.moc"
