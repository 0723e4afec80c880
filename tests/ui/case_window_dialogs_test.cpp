// The case window's message boxes and file dialogs (QtDialogs): the title,
// icon, buttons and answer of each kind of message, and the file dialogs'
// filter, folder, suggested name and replace behaviour.
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include "ui/qt_dialogs.h"

using namespace qismora;
using qismora::ui::QtDialogs;

Q_DECLARE_METATYPE(qismora::MessageIcon)
Q_DECLARE_METATYPE(qismora::MessageButtons)
Q_DECLARE_METATYPE(qismora::MessageAnswer)

namespace {

// Runs `act` on the modal dialog of type T as soon as it is shown.
template <typename T>
void WhenShown(std::function<void(T*)> act, int triesLeft = 200)
{
    QTimer::singleShot(10, [act, triesLeft] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            act(dialog);
        } else if (triesLeft > 0) {
            WhenShown<T>(act, triesLeft - 1);
        }
    });
}

}  // namespace

class CaseWindowDialogsTest : public QObject {
    Q_OBJECT

private slots:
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
        QTest::newRow("question escaped") << MessageIcon::Exclamation << MessageButtons::YesNo << 0
                                          << int(QMessageBox::Warning) << yesNo << MessageAnswer::No;
        QTest::newRow("replace question cancelled")
            << MessageIcon::Exclamation << MessageButtons::YesNoCancel << int(QMessageBox::Cancel)
            << int(QMessageBox::Warning) << yesNoCancel << MessageAnswer::Cancel;
        QTest::newRow("replace question escaped") << MessageIcon::Exclamation << MessageButtons::YesNoCancel << 0
                                                  << int(QMessageBox::Warning) << yesNoCancel << MessageAnswer::Cancel;
    }

    void messageBoxes()
    {
        QFETCH(MessageIcon, icon);
        QFETCH(MessageButtons, buttons);
        QFETCH(int, press);
        QString title, text;
        int shownIcon = -1;
        int shownButtons = -1;
        WhenShown<QMessageBox>([&](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            shownIcon = box->icon();
            shownButtons = int(box->standardButtons());
            if (press)
                box->button(QMessageBox::StandardButton(press))->click();
            else
                QTest::keyClick(box, Qt::Key_Escape);
        });

        QtDialogs dialogs;
        const MessageAnswer answer = dialogs.Message("NET ESTATE IS NEGATIVE\r\nSECOND LINE", icon, buttons);

        QCOMPARE(title, QStringLiteral("Qismora Inheritance"));
        QCOMPARE(text, QStringLiteral("NET ESTATE IS NEGATIVE\nSECOND LINE"));
        QTEST(shownIcon, "boxIcon");
        QTEST(shownButtons, "boxButtons");
        QTEST(answer, "answer");
    }

    void saveDialogOffersTheResultsFolderAndNeverAsksToReplace()
    {
        QTemporaryDir folder;
        const QString existing = folder.filePath(QStringLiteral("Result1.txt"));
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QStringList filters;
        QString directory, suggested;
        bool confirms = true;
        WhenShown<QFileDialog>([&](QFileDialog* dialog) {
            filters = dialog->nameFilters();
            directory = dialog->directory().absolutePath();
            suggested = dialog->selectedFiles().value(0);
            confirms = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            dialog->selectFile(existing);
            // A replace question of the dialog's own would block the accepting.
            QMetaObject::invokeMethod(dialog, confirms ? "reject" : "accept", Qt::DirectConnection);
        });

        QtDialogs dialogs;
        const std::optional<std::string> chosen =
            dialogs.AskSaveFile(folder.path().toStdString(), "DEZADUZE", "All Text Files (*.txt)", "*.txt");

        QCOMPARE(filters, QStringList{QStringLiteral("All Text Files (*.txt)")});
        QCOMPARE(directory, QDir(folder.path()).absolutePath());
        QCOMPARE(QFileInfo(suggested).fileName(), QStringLiteral("DEZADUZE"));
        QVERIFY(!confirms);
        QVERIFY(chosen.has_value());
        QCOMPARE(QString::fromStdString(*chosen), existing);
    }

    void cancelledFileDialogsChooseNothing()
    {
        QtDialogs dialogs;
        WhenShown<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
        QVERIFY(!dialogs.AskSaveFile(QDir::tempPath().toStdString(), "DEZADUZE", "All Text Files (*.txt)", "*.txt"));
        WhenShown<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
        QVERIFY(!dialogs.AskOpenFile(QDir::tempPath().toStdString(), "All Text Files (*.txt)", "*.txt"));
    }

    void aMissingFileIsReportedAsNotFound()
    {
        QTemporaryDir folder;
        QtDialogs dialogs;
        QCOMPARE(dialogs.OpenWithDesktop(folder.filePath(QStringLiteral("Uzers Manual Qismora Urdu.pdf")).toStdString()),
                 OpenOutcome::FileNotFound);
        QCOMPARE(dialogs.OpenWithDesktop(folder.path().toStdString()), OpenOutcome::FileNotFound);  // a folder
    }
};

QTEST_MAIN(CaseWindowDialogsTest)
#include "case_window_dialogs_test.moc"
