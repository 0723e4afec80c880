// The case window's message boxes and file dialogs (QtDialogs): the title,
// icon, buttons and answer of each kind of message, and the file dialogs'
// filter, folder, suggested name and replace behaviour.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "case/session.h"
#include "case/validation.h"
#include "ui/case_widgets.h"
#include "ui/case_window.h"
#include "ui/desk.h"
#include "ui/qt_dialogs.h"
#include "ui/results_panel.h"

using namespace qismora;
using qismora::testing::WhenShown;
using qismora::ui::QtDialogs;

Q_DECLARE_METATYPE(qismora::MessageIcon)
Q_DECLARE_METATYPE(qismora::MessageButtons)
Q_DECLARE_METATYPE(qismora::MessageAnswer)

namespace {

// Answers every message box shown while it lives: `answer` sees each box
// and clicks one of its buttons.
class BoxAnswerer {
public:
    // The callback should click a button of the box it receives; it runs on the GUI thread from
    // the timer, inside whatever event loop the open box is running.
    explicit BoxAnswerer(std::function<void(QMessageBox*)> answer) : answer_(std::move(answer))
    {
        // Polls every 10 ms instead of waiting on a signal, because a modal box holds the caller
        // in its own event loop; the timer still fires inside that loop, so the answer comes while
        // the box is up.
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // Only the active modal widget is looked at, and only when it is a QMessageBox; any
            // other modal dialog is left alone.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                // The last_ check keeps one box from being answered again on every tick while its
                // click is still being handled. last_ is a QPointer, so it turns null once that
                // box is deleted, and a new box built at the same address still counts as new.
                if (box->isVisible() && box != last_) {
                    last_ = box;
                    answer_(box);
                }
            }
        });
        // The timer is a member, so it stops when the answerer is destroyed; putting an answerer
        // in a block limits it to the commands run inside that block.
        timer_.start();
    }

private:
    std::function<void(QMessageBox*)> answer_;
    QTimer timer_;
    // The box answered last: null before the first box and again after that box is deleted.
    QPointer<QMessageBox> last_;
};

// The case window over the real message boxes.
struct WindowOverBoxes {
    // Declared before session because session is built from a reference to it, and members are
    // initialised in declaration order.
    QtDialogs dialogs;
    CaseSession session{dialogs};
    // Built in the constructor body, after session exists. Members are destroyed in reverse order,
    // so the window goes first.
    std::unique_ptr<qismora::ui::CaseStudy> window;

    WindowOverBoxes()
    {
        window = std::make_unique<qismora::ui::CaseStudy>(session);
        window->show();
        // On failure QVERIFY records it and returns early from the constructor.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    // Replaces a box's text by select-all, Delete and typed keys rather than setText, so the box
    // gets the same key events and edits a user would cause.
    void type(int slot, const QString& text)
    {
        qismora::ui::CaseBox* box = window->box(slot);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
};

}  // namespace

// Each slot builds its own QtDialogs or window and answers the real Qt boxes and file dialogs as
// they appear, so the dialogs are tested as the user meets them.
class CaseWindowDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the icon and button set passed to QtDialogs::Message, the button pressed, the
    // QMessageBox icon and standard buttons expected on screen, and the answer expected back. For
    // example, the "unsaved changes: Discard" row asks for SaveDiscardCancel, expects
    // Save|Discard|Cancel on the box, presses Discard and expects MessageAnswer::No.
    void messageBoxes_data()
    {
        QTest::addColumn<MessageIcon>("icon");
        QTest::addColumn<MessageButtons>("buttons");
        QTest::addColumn<int>("press");  // a QMessageBox::StandardButton, or 0 for Escape
        QTest::addColumn<int>("boxIcon");
        QTest::addColumn<int>("boxButtons");
        QTest::addColumn<MessageAnswer>("answer");

        const int ok = QMessageBox::Ok;
        const int yesNo = QMessageBox::Yes | QMessageBox::No;
        const int yesNoCancel = yesNo | QMessageBox::Cancel;
        QTest::newRow("information") << MessageIcon::Information << MessageButtons::Ok << ok
                                     << int(QMessageBox::Information) << ok << MessageAnswer::Ok;
        QTest::newRow("no icon") << MessageIcon::None << MessageButtons::Ok << ok << int(QMessageBox::NoIcon) << ok
                                 << MessageAnswer::Ok;
        QTest::newRow("critical") << MessageIcon::Critical << MessageButtons::Ok << ok << int(QMessageBox::Critical)
                                  << ok << MessageAnswer::Ok;
        QTest::newRow("question answered Yes") << MessageIcon::Exclamation << MessageButtons::YesNo
                                               << int(QMessageBox::Yes) << int(QMessageBox::Warning) << yesNo
                                               << MessageAnswer::Yes;
        QTest::newRow("question answered No") << MessageIcon::Exclamation << MessageButtons::YesNo
                                              << int(QMessageBox::No) << int(QMessageBox::Warning) << yesNo
                                              << MessageAnswer::No;
        // Escape on a Yes/No box is expected to answer No. On the boxes that have a Cancel button,
        // in the rows below, Escape answers Cancel.
        QTest::newRow("question escaped") << MessageIcon::Exclamation << MessageButtons::YesNo << 0
                                          << int(QMessageBox::Warning) << yesNo << MessageAnswer::No;
        QTest::newRow("replace question cancelled")
            << MessageIcon::Exclamation << MessageButtons::YesNoCancel << int(QMessageBox::Cancel)
            << int(QMessageBox::Warning) << yesNoCancel << MessageAnswer::Cancel;
        QTest::newRow("replace question escaped") << MessageIcon::Exclamation << MessageButtons::YesNoCancel << 0
                                                  << int(QMessageBox::Warning) << yesNoCancel << MessageAnswer::Cancel;
        // The question before a changed case is set aside.
        const int saveDiscardCancel = QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
        // The Save/Discard/Cancel set maps onto the shared answer type: Save answers Yes, Discard
        // answers No and Cancel stays Cancel.
        QTest::newRow("unsaved changes: Save") << MessageIcon::Exclamation << MessageButtons::SaveDiscardCancel
                                               << int(QMessageBox::Save) << int(QMessageBox::Warning)
                                               << saveDiscardCancel << MessageAnswer::Yes;
        QTest::newRow("unsaved changes: Discard") << MessageIcon::Exclamation << MessageButtons::SaveDiscardCancel
                                                  << int(QMessageBox::Discard) << int(QMessageBox::Warning)
                                                  << saveDiscardCancel << MessageAnswer::No;
        QTest::newRow("unsaved changes: Cancel") << MessageIcon::Exclamation << MessageButtons::SaveDiscardCancel
                                                 << int(QMessageBox::Cancel) << int(QMessageBox::Warning)
                                                 << saveDiscardCancel << MessageAnswer::Cancel;
        QTest::newRow("unsaved changes escaped") << MessageIcon::Exclamation << MessageButtons::SaveDiscardCancel << 0
                                                 << int(QMessageBox::Warning) << saveDiscardCancel
                                                 << MessageAnswer::Cancel;
    }

    void messageBoxes()
    {
        QFETCH(MessageIcon, icon);
        QFETCH(MessageButtons, buttons);
        QFETCH(int, press);
        QString title, text;
        // Both start at -1 so that a box that never appears fails the icon and button checks
        // instead of matching a real value.
        int shownIcon = -1;
        int shownButtons = -1;
        // The handler records what the box shows before answering, because the box is gone once
        // Message returns.
        WhenShown<QMessageBox>([&](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            shownIcon = box->icon();
            shownButtons = int(box->standardButtons());
            // press holds a StandardButton value; 0 marks the rows that are answered with the
            // Escape key instead.
            if (press)
                box->button(QMessageBox::StandardButton(press))->click();
            else
                QTest::keyClick(box, Qt::Key_Escape);
        });

        QtDialogs dialogs;
        // The text is passed with CR LF line ends, and the box is expected to show plain LF, as
        // compared below.
        const MessageAnswer answer = dialogs.Message("NET ESTATE IS NEGATIVE\r\nSECOND LINE", icon, buttons);

        // Every message is expected under the same fixed window title, whatever its icon or
        // buttons.
        QCOMPARE(title, QStringLiteral("Qismora Inheritance"));
        QCOMPARE(text, QStringLiteral("NET ESTATE IS NEGATIVE\nSECOND LINE"));
        QTEST(shownIcon, "boxIcon");
        QTEST(shownButtons, "boxButtons");
        QTEST(answer, "answer");
    }

    // Test mode makes QStandardPaths return test-only locations, so the tests stay out of the
    // user's real folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The question before a changed case is set aside stands over the
    // window as the user left it: what was typed since the last command is
    // not put back to the session's texts, and Cancel keeps it. The next
    // command's messages again stand over its result.
    void unsavedChangesQuestionKeepsWhatWasTyped()
    {
        // Uses the real QtDialogs, so the question is a real QMessageBox that a BoxAnswerer must
        // answer.
        WindowOverBoxes w;
        // Typing 3 over the default 0 marks the case as changed, so the New case command must ask
        // first.
        w.type(HeirSlot::Sons, QStringLiteral("3"));
        QString question, sonsDuringQuestion, defaultButton;
        {
            // The block ends this answerer before the second one starts, so each answerer only
            // sees the boxes of its own command.
            BoxAnswerer answerer([&](QMessageBox* box) {
                question = box->text();
                sonsDuringQuestion = w.window->box(HeirSlot::Sons)->text();
                // A box may have no default button; the empty string then fails the comparison
                // below instead of dereferencing null.
                defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
                box->button(QMessageBox::Cancel)->click();
            });
            // Cancel on the question is expected to make newCaseDocument return false and leave
            // the case as it was.
            QVERIFY(!w.window->newCaseDocument());
        }
        QCOMPARE(question, QStringLiteral("Save the changes to the case \"Untitled\"?"));
        QCOMPARE(sonsDuringQuestion, QStringLiteral("3"));
        // A throwaway box supplies the Save button's text as the current style and locale word it,
        // so the expected caption is not hard-coded.
        QCOMPARE(defaultButton, QMessageBox(QMessageBox::NoIcon, {}, {}, QMessageBox::Save).button(QMessageBox::Save)->text());
        QCOMPARE(w.window->box(HeirSlot::Sons)->text(), QStringLiteral("3"));
        // The case stays marked as modified after Cancel, because nothing was saved or discarded.
        QVERIFY(w.window->isWindowModified());

        // After the cancelled question, a later command must run normally and show its own message
        // over its own result.
        w.type(HeirSlot::Mother, QStringLiteral("1"));
        QString status;
        BoxAnswerer answerer([&](QMessageBox* box) {
            // The status is read while the box is open, which proves the status line was updated
            // before the message appeared.
            status = w.window->statusPanel(1)->text();
            box->button(QMessageBox::Ok)->click();
        });
        QTest::mouseDClick(w.window->label(HeirSlot::Mother), Qt::LeftButton);
        QCOMPARE(status, QStringLiteral("Share of Mother"));
    }

    // The message of a command stands over a window that already shows
    // what the command did: the net estate of the default case,
    // 18600 - 1000 - 5000 - 2600 = 10000, and the share of the mother.
    void messagesComeAfterTheWindowShowsTheResult()
    {
        WindowOverBoxes w;
        w.type(HeirSlot::Mother, QStringLiteral("1"));
        QString netEstate, status, shown, pane;
        // Everything is read inside the handler while the success box is still up, to check what
        // the window already shows at that moment.
        BoxAnswerer answerer([&](QMessageBox* box) {
            shown = box->text();
            netEstate = w.window->box(HeirSlot::NetEstate)->text();
            status = w.window->statusPanel(1)->text();
            pane = w.window->results()->explanation()->toPlainText();
            box->button(QMessageBox::Ok)->click();
        });
        QTest::mouseDClick(w.window->label(HeirSlot::Mother), Qt::LeftButton);

        QCOMPARE(shown, QStringLiteral("Current data executed successfully."));
        // 18600 - 1000 - 5000 - 2600 = 10000; the box reads 10000 only if the command wrote it
        // before showing its message.
        QCOMPARE(netEstate, QStringLiteral("10000"));
        QCOMPARE(status, QStringLiteral("Share of Mother"));
        QVERIFY(!pane.isEmpty());
    }

    // The negative-estate notice: once per command, over the new figure.
    // Debts of 17000: the wills of 2600 exceed the third of what remains
    // (600 / 3 = 200); the heirs agree to them (Yes), and
    // 18600 - 1000 - 17000 - 2600 = -2000.
    void negativeEstateIsReportedOnceOverTheNewFigure_data()
    {
        // The notice is checked both for a full report and for a single heir's label command,
        // since both compute the net estate.
        QTest::addColumn<bool>("fullReport");
        QTest::newRow("full report") << true;
        QTest::newRow("a heir's share") << false;
    }

    void negativeEstateIsReportedOnceOverTheNewFigure()
    {
        QFETCH(bool, fullReport);
        WindowOverBoxes w;
        // With these inputs the net estate is 18600 - 2600 - 18000 - 0 = -2000, the figure the
        // notice must stand over.
        w.type(HeirSlot::FuneralExpenses, QStringLiteral("2600"));
        w.type(HeirSlot::Debts, QStringLiteral("18000"));
        w.type(HeirSlot::Wills, QStringLiteral("0"));
        w.type(HeirSlot::Sons, QStringLiteral("1"));
        // Notices are counted across every box the command shows, so a second notice from the same
        // command would make the count 2.
        int notices = 0;
        QString netEstate;
        BoxAnswerer answerer([&](QMessageBox* box) {
            if (box->text().startsWith(QStringLiteral("NET ESTATE IS NEGATIVE"))) {
                ++notices;
                netEstate = w.window->box(HeirSlot::NetEstate)->text();
            }
            // If the wills question appears it is answered Yes. Every other box gets its default
            // button, or its first button when it has no default.
            if (box->text().startsWith(QStringLiteral("Check for the sum of Will(s)")))
                box->button(QMessageBox::Yes)->click();
            else
                box->defaultButton() ? box->defaultButton()->click() : box->buttons().value(0)->click();
        });
        if (fullReport)
            w.window->runFullReport();
        else
            w.window->dispatchHeirLabel(HeirSlot::Sons);
        // Exactly one notice per command, whichever path runs it.
        QCOMPARE(notices, 1);
        QCOMPARE(netEstate, QStringLiteral("-2000"));
    }

    // The wills question: No is its default button, it is put once per
    // command, and the box wraps its sentences. Wills of 9000 exceed a
    // third of what remains after funeral expenses and debts:
    // (18600 - 1000 - 5000) / 3 = 4200.
    void willsQuestionIsAskedOnceWithNoAsItsDefault_data()
    {
        // Each row answers the wills question with one button and gives the wills text expected
        // after the command: Yes leaves 9000, and No replaces it with the third, 4200.
        QTest::addColumn<int>("press");
        QTest::addColumn<QString>("wills");  // the wills box after the command
        QTest::newRow("Yes keeps the wills") << int(QMessageBox::Yes) << QStringLiteral("9000");
        QTest::newRow("No takes one third") << int(QMessageBox::No) << QStringLiteral("4200");
    }

    void willsQuestionIsAskedOnceWithNoAsItsDefault()
    {
        QFETCH(int, press);
        WindowOverBoxes w;
        // 9000 is above 4200, the third of 12600, so the question must come up.
        w.type(HeirSlot::Wills, QStringLiteral("9000"));
        w.type(HeirSlot::Sons, QStringLiteral("1"));
        int asked = 0;
        int defaultButton = -1;
        QString question;
        // Only the wills question is counted and answered with the row's button; a full report may
        // show other boxes, which get their default button.
        BoxAnswerer answerer([&](QMessageBox* box) {
            if (box->text().startsWith(QStringLiteral("Check for the sum of Will(s)"))) {
                ++asked;
                question = box->text();
                // standardButton turns the default QPushButton back into its StandardButton value
                // so it can be compared with QMessageBox::No.
                defaultButton = box->standardButton(box->defaultButton());
                box->button(QMessageBox::StandardButton(press))->click();
            } else {
                box->defaultButton() ? box->defaultButton()->click() : box->buttons().value(0)->click();
            }
        });
        w.window->runFullReport();

        QCOMPARE(asked, 1);
        QCOMPARE(defaultButton, int(QMessageBox::No));
        // The question embeds both figures derived above, 12600 and 4200, and separates its
        // paragraphs with blank lines.
        QCOMPARE(question,
                 QString::fromUtf8("Check for the sum of Will(s), it must be positive but NOT more than one third of "
                                   "what remains after funeral expenses and debts (12600), that is 4200. Wills "
                                   "(Wasiyyat) more than 33\u00B9/ \u00B3% is not valid.\n\nHOWEVER, if sum of "
                                   "Will(s) is more than one third, then state whether all the claimants agree to "
                                   "disburse the excess WILL?\n\nIf you respond in NO, the program will take WILL "
                                   "equal to 1/3 of what remains, 4200."));
        QTEST(w.window->box(HeirSlot::Wills)->text(), "wills");

        // Wills still above the third: the next command asks again, once.
        if (press == int(QMessageBox::Yes)) {
            // The Sons label command is used here, so a second path besides the full report is
            // checked for asking.
            w.window->dispatchHeirLabel(HeirSlot::Sons);
            QCOMPARE(asked, 2);
        }
    }

    // Return in the wills question chooses No.
    void returnAnswersTheWillsQuestionNo()
    {
        // Return presses a box's default button, so this checks that No is the default on the box
        // QtDialogs builds for the wills text, without going through a window.
        WhenShown<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
        QtDialogs dialogs;
        // Only the default button matters here, not the figure inside the text.
        QCOMPARE(dialogs.Message(WillsQuestionText(18600), MessageIcon::Exclamation, MessageButtons::YesNo),
                 MessageAnswer::No);
    }

    void suggestedAndTypedNamesEndInTxt_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        // The suggested name always gains .txt. A typed name is expected to gain it only when it
        // has no extension: .TXT and .log are kept as typed.
        QTest::newRow("no extension") << "Result2" << "Result2.txt";
        QTest::newRow("already .txt") << "Result3.txt" << "Result3.txt";
        QTest::newRow("capital .TXT") << "Result4.TXT" << "Result4.TXT";
        QTest::newRow("an extension of its own") << "notes.log" << "notes.log";
    }

    void suggestedAndTypedNamesEndInTxt()
    {
        QFETCH(QString, typed);
        // A fresh temporary folder, removed when the test ends, is the dialog's starting folder.
        QTemporaryDir folder;
        QString suggested;
        WhenShown<QFileDialog>([&](QFileDialog* dialog) {
            // At show time selectedFiles() holds the suggested path; only its file name is
            // compared.
            suggested = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            // The user types the name over the suggested one.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(typed);
            // A direct connection makes accept run at once, inside the handler, as if the user had
            // pressed the dialog's button.
            QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
        });
        QtDialogs dialogs;
        // The arguments are the starting folder, the suggested name, the filter name and its
        // pattern.
        const std::optional<std::string> chosen =
            dialogs.AskSaveFile(folder.path().toStdString(), "Mr. ALI", "All Text Files (*.txt)", "*.txt");
        QCOMPARE(suggested, QStringLiteral("Mr. ALI.txt"));
        QVERIFY(chosen.has_value());
        QTEST(QFileInfo(QString::fromStdString(*chosen)).fileName(), "saved");
        // The chosen path must lie in the starting folder, because only a name was typed.
        QCOMPARE(QFileInfo(QString::fromStdString(*chosen)).absolutePath(), QDir(folder.path()).absolutePath());
    }

    void saveDialogOffersTheResultsFolderAndNeverAsksToReplace()
    {
        // Result1.txt exists before the dialog opens, so choosing that name would set off any
        // built-in overwrite question.
        QTemporaryDir folder;
        const QString existing = folder.filePath(QStringLiteral("Result1.txt"));
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QStringList filters;
        QString directory, suggested;
        // Starts true so that a dialog that never appears fails the check below.
        bool confirms = true;
        WhenShown<QFileDialog>([&](QFileDialog* dialog) {
            filters = dialog->nameFilters();
            directory = dialog->directory().absolutePath();
            suggested = dialog->selectedFiles().value(0);
            // If DontConfirmOverwrite is off, the dialog would ask its own replace question.
            confirms = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QFileInfo(existing).fileName());
            // A replace question of the dialog's own would block the accepting.
            QMetaObject::invokeMethod(dialog, confirms ? "reject" : "accept", Qt::DirectConnection);
        });

        QtDialogs dialogs;
        const std::optional<std::string> chosen =
            dialogs.AskSaveFile(folder.path().toStdString(), "DEZADUZE", "All Text Files (*.txt)", "*.txt");

        QCOMPARE(filters, QStringList{QStringLiteral("All Text Files (*.txt)")});
        QCOMPARE(directory, QDir(folder.path()).absolutePath());
        QCOMPARE(QFileInfo(suggested).fileName(), QStringLiteral("DEZADUZE.txt"));
        // The dialog itself must not confirm. The replace question is the window's own
        // Yes/No/Cancel message, as savingAsksBeforeReplacingAFile checks.
        QVERIFY(!confirms);
        QVERIFY(chosen.has_value());
        // The existing file's path comes back unchanged, which leaves the choice to replace it to
        // the caller.
        QCOMPARE(QString::fromStdString(*chosen), existing);
    }

    void cancelledFileDialogsChooseNothing()
    {
        QtDialogs dialogs;
        // Each WhenShown is set up just before the dialog it rejects.
        WhenShown<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
        // A rejected dialog is expected to give an empty optional, for saving and for opening
        // alike.
        QVERIFY(!dialogs.AskSaveFile(QDir::tempPath().toStdString(), "DEZADUZE", "All Text Files (*.txt)", "*.txt"));
        WhenShown<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
        QVERIFY(!dialogs.AskOpenFile(QDir::tempPath().toStdString(), "All Text Files (*.txt)", "*.txt"));
    }

    void aMissingFileIsReportedAsNotFound()
    {
        QTemporaryDir folder;
        QtDialogs dialogs;
        // Neither a missing file nor a folder counts as a file to open; both give FileNotFound.
        QCOMPARE(dialogs.OpenWithDesktop(folder.filePath(QStringLiteral("Uzers Manual Qismora Urdu.pdf")).toStdString()),
                 OpenOutcome::FileNotFound);
        QCOMPARE(dialogs.OpenWithDesktop(folder.path().toStdString()), OpenOutcome::FileNotFound);  // a folder
    }
};

// QTEST_MAIN creates the application object and runs every private slot of the class; the moc
// include supplies its meta-object.
QTEST_MAIN(CaseWindowDialogsTest)
#include "case_window_dialogs_test.moc"
