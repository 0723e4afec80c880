// The case as a document of the desktop, driven through the real windows
// offscreen (the main window and its case window): the settlement beside
// the full report, case files saved and opened, the question before a
// changed case is set aside, dropped files, printing, PDF and the clipboard.
// Message boxes and file choices are scripted (FakeDialogs).
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QSettings>
#include <QSplitter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QUrl>
#include <QWindow>

#include <sys/stat.h>

#include <functional>
#include <memory>

#include "case/case_file.h"
#include "case/session.h"
#include "support/fake_dialogs.h"
#include "ui/desk.h"
#include "ui/case_document.h"
#include "ui/case_widgets.h"
#include "ui/case_window.h"
#include "ui/class_two_frame.h"
#include "ui/document_library.h"
#include "ui/main_window.h"
#include "ui/results_panel.h"
#include "ui/settlement_model.h"
#include "ui/settlement_view.h"
#include "ui/leak_suppressions.h"

using namespace qismora;
using namespace qismora::ui;
using qismora::testing::FakeDialogs;
using qismora::testing::RecordedMessage;
using qismora::testing::Desk;
using qismora::testing::HeirRow;
using qismora::testing::WhenShown;

Q_DECLARE_METATYPE(qismora::MessageAnswer)

using TypedBoxes = QList<QPair<int, QString>>;
using TypedNames = QList<QPair<int, QStringList>>;

namespace {

const QString Caption = QStringLiteral("Varuvar-e-Dizere (Case Study) - Finding shares of legal heirs/ claimants");

// A case file as a user would write it: a widow's case of Mulla's kind.
// Female deceased; husband, two sons, a daughter, father and mother.
const char* const FamilyCase =
    "# the family of Amina\n"
    "DeceasedName = AMINA\n"
    "Gender = Female\n"
    "GrossEstate = 18600\n"
    "FuneralExpenses = 1000\n"
    "Debts = 5000\n"
    "Wills = 2600\n"
    "Husband = 1\n"
    "Sons = 2\n"
    "SonsNames = Ahmed; Bilal\n"
    "Daughters = 1\n"
    "Father = 1\n"
    "Mother = 1\n";

bool WriteText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

QByteArray ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}


// The heir rows of the table (not the persons, not the total) as
// "heir | count | share | each | amount".
QStringList TableRows(SettlementViews* views)
{
    SettlementModel* model = views->model();
    QStringList rows;
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < SettlementModel::ColumnCount; ++c)
            cells << model->index(r, c).data(Qt::DisplayRole).toString();
        rows << cells.join(QStringLiteral(" | "));
    }
    return rows;
}

void DropOn(QWidget* target, const QString& path, bool* accepted = nullptr)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    enter.ignore();
    QApplication::sendEvent(target, &enter);
    if (accepted) *accepted = enter.isAccepted();
    if (!enter.isAccepted()) return;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QCoreApplication::processEvents();
}

}  // namespace

class CaseDocumentTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        settings_ = std::make_unique<QTemporaryDir>();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_->path());
        QGuiApplication::clipboard()->clear();
    }

    // The settlement of the family case, worked by hand. Net estate
    // 18600 - 1000 - 5000 - 2600 = 10000 (the wills are within a third of
    // 12600). With a child the husband takes 1/4 (2500) and the father and
    // the mother 1/6 each (1666.67); the residue 1 - 1/4 - 1/3 = 5/12 goes
    // to the sons and the daughter two to one: 1/6 a son (the sons' row
    // 1/3, 3333.33, shared 1666.67 and 1666.66 by the largest remainder)
    // and 1/12 the daughter (833.33). The rows add to 10,000.00.
    void fullReportShowsWhoGetsWhatBesideTheReport()
    {
        Desk desk;
        QVERIFY(WriteText(desk.path(QStringLiteral("family.qismora")), FamilyCase));
        desk.open(desk.path(QStringLiteral("family.qismora")));
        SettlementViews* views = desk.window()->settlementViews();
        QVERIFY(!views->isVisible());  // nothing before a full report

        desk.trigger("CreateSaveFullReport");
        QVERIFY(desk.window()->results()->report()->isVisible());
        QVERIFY(views->isVisible());
        QCOMPARE(views->table()->accessibleName(), QStringLiteral("Who gets what"));
        QCOMPARE(views->chart()->accessibleName(), QStringLiteral("Division chart"));
        QCOMPARE(views->familyTree()->accessibleName(), QStringLiteral("Family tree"));
        QCOMPARE(TableRows(views),
                 (QStringList{QString::fromUtf8("Husband — شوہر | 1 | 1/4 | 2,500.00 | 2,500.00"),
                              QString::fromUtf8("Sons — بیٹے | 2 | 1/3 | 1,666.67 | 3,333.33"),
                              QString::fromUtf8("Daughters — بیٹیاں | 1 | 1/12 | 833.33 | 833.33"),
                              QString::fromUtf8("Father — باپ | 1 | 1/6 | 1,666.67 | 1,666.67"),
                              QString::fromUtf8("Mother — ماں | 1 | 1/6 | 1,666.67 | 1,666.67"),
                              QStringLiteral("Total |  |  |  | 10,000.00")}));
        // The persons, with the names of the case file.
        SettlementModel* model = views->model();
        const QModelIndex sons = HeirRow(model, QStringLiteral("Sons"));
        QCOMPARE(model->rowCount(sons), 2);
        QCOMPARE(model->index(0, 0, sons).data().toString(), QStringLiteral("Ahmed"));
        QCOMPARE(model->index(1, 0, sons).data().toString(), QStringLiteral("Bilal"));
        QCOMPARE(model->index(0, SettlementModel::AmountColumn, sons).data().toString(), QStringLiteral("1,666.67"));
        QCOMPARE(model->index(1, SettlementModel::AmountColumn, sons).data().toString(), QStringLiteral("1,666.66"));
        // The chart and the tree show the same rows.
        QCOMPARE(views->chart()->sliceHeirs(),
                 (QStringList{"Husband", "Sons", "Daughters", "Father", "Mother"}));
        QCOMPARE(views->familyTree()->nodes().size(), std::size_t(6));  // the deceased and five rows
        // The narrative report is the one the window always gave.
        QVERIFY(desk.window()->results()->report()->toPlainText().contains(QStringLiteral("STEP - 1")));

        // The caption language changes the terms of the table and the tree.
        QTest::mouseClick(desk.window()->results()->languages()->label(CaptionLanguage::Arabic), Qt::LeftButton);
        QCOMPARE(model->index(1, 0).data().toString(), QString::fromUtf8("Sons — الأبناء"));
        QCOMPARE(views->familyTree()->nodes()[2].Caption, QString::fromUtf8("Sons — الأبناء"));

        // A heir's share afterwards hides the settlement with the report.
        QTest::mouseDClick(desk.window()->label(HeirSlot::Mother), Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(!views->isVisible());
    }

    void settlementSitsBesideTheReportWhenThereIsRoom_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("orientation");
        QTest::newRow("1920x1080") << QSize(1920, 1080) << int(Qt::Horizontal);
        QTest::newRow("1366x768") << QSize(1366, 768) << int(Qt::Vertical);
    }

    void settlementSitsBesideTheReportWhenThereIsRoom()
    {
        QFETCH(QSize, size);
        QFETCH(int, orientation);
        Desk desk;
        desk.window()->showNormal();
        desk.window()->resize(size);
        QCoreApplication::processEvents();
        desk.trigger("CreateSaveFullReport");
        QCoreApplication::processEvents();
        QSplitter* split = desk.window()->results()->split();
        QCOMPARE(int(split->orientation()), orientation);
        // The report and the three views are all on the window with room to read.
        QWidget* report = desk.window()->results()->report();
        SettlementViews* views = desk.window()->settlementViews();
        for (QWidget* widget : {report, static_cast<QWidget*>(views->table()), static_cast<QWidget*>(views->chart()),
                                static_cast<QWidget*>(views->familyTree())}) {
            QVERIFY2(widget->isVisible(), qPrintable(widget->objectName()));
            QVERIFY2(widget->width() >= 150 && widget->height() >= 100, qPrintable(widget->objectName()));
        }
    }

    // A name typed into the table is kept in the case (and so in the file),
    // the case is marked changed and the settlement is computed again.
    void aNameTypedIntoTheTableIsKeptAndShown()
    {
        Desk desk;
        desk.type(HeirSlot::Sons, QStringLiteral("2"));
        desk.dialogs.SaveChoice = desk.path(QStringLiteral("sons.qismora")).toStdString();
        desk.trigger("SaveCaseAs");
        desk.trigger("CreateSaveFullReport");
        QVERIFY(!desk.window()->isWindowModified());
        SettlementViews* views = desk.window()->settlementViews();
        SettlementModel* model = views->model();
        const QModelIndex second = model->index(1, 0, HeirRow(model, QStringLiteral("Sons")));
        QCOMPARE(second.data().toString(), QStringLiteral("Son 2"));

        views->table()->setCurrentIndex(second);
        views->table()->edit(second);
        auto* editor = views->table()->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("Karim"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(desk.session.Boxes.Names[HeirSlot::Sons], (std::vector<std::string>{"", "Karim"}));
        const QModelIndex again = model->index(1, 0, HeirRow(model, QStringLiteral("Sons")));
        QCOMPARE(again.data().toString(), QStringLiteral("Karim"));
        QCOMPARE(model->index(0, 0, HeirRow(model, QStringLiteral("Sons"))).data().toString(), QStringLiteral("Son 1"));
        QVERIFY(desk.window()->isWindowModified());
        QCOMPARE(desk.shownTitle(), QStringLiteral("sons.qismora* - ") + Caption);
        // Saved, the name is in the file.
        desk.trigger("SaveCase");
        QVERIFY(ReadText(desk.path(QStringLiteral("sons.qismora"))).contains("SonsNames = ; Karim\n"));
    }

    // Save, a fresh case, open again: the same case, names and ticks included.
    void savedCasesReadBackTheSame_data()
    {
        QTest::addColumn<int>("gender");
        QTest::addColumn<TypedBoxes>("typed");
        QTest::addColumn<QList<int>>("ticks");
        QTest::addColumn<TypedNames>("names");
        QTest::addColumn<QStringList>("lines");  // lines the file must hold

        using Typed = QList<QPair<int, QString>>;
        using Names = QList<QPair<int, QStringList>>;
        QTest::newRow("the window's own case") << 0 << Typed{} << QList<int>{} << Names{}
                                               << QStringList{"Gender = Male", "DeceasedName = DEZADUZE",
                                                              "GrossEstate = 18600", "ClassTwo = "};
        QTest::newRow("widow's estate in Indian digits, named children, ticks")
            << 1
            << Typed{{HeirSlot::DeceasedName, "Amina Begum"}, {HeirSlot::GrossEstate, "12,00,000.50"},
                     {HeirSlot::Spouse, "1"}, {HeirSlot::Sons, "2"}, {HeirSlot::Daughters, "3"}}
            << QList<int>{1, 4, 11}
            << Names{{HeirSlot::Sons, {"Ahmed", "Bilal"}}, {HeirSlot::Daughters, {"Maryam", "", "Zainab"}},
                     {HeirSlot::Spouse, {"Yusuf"}}}
            << QStringList{"Gender = Female", "DeceasedName = Amina Begum", "GrossEstate = 12,00,000.50",
                           "Husband = 1", "HusbandNames = Yusuf", "SonsNames = Ahmed; Bilal",
                           "DaughtersNames = Maryam; ; Zainab", "ClassTwo = 1, 4, 11"};
        QTest::newRow("male with wives, brothers and every estate box")
            << 0
            << Typed{{HeirSlot::DeceasedName, "Rahim"}, {HeirSlot::GrossEstate, "1,200,000"},
                     {HeirSlot::FuneralExpenses, "2500.75"}, {HeirSlot::Debts, "0"}, {HeirSlot::Wills, "100"},
                     {HeirSlot::Spouse, "2"}, {HeirSlot::FullBrothers, "3"}, {HeirSlot::UterineSisters, "1"},
                     {HeirSlot::MothersMother, "1"}}
            << QList<int>{0}
            << Names{{HeirSlot::Spouse, {"Fatima", "Khadija"}}, {HeirSlot::FullBrothers, {"Omar"}}}
            << QStringList{"Gender = Male", "Wives = 2", "WivesNames = Fatima; Khadija", "FullBrothers = 3",
                           "FullBrothersNames = Omar", "FuneralExpenses = 2500.75", "ClassTwo = 0"};
        QTest::newRow("names beyond a count lowered later are left out")
            << 0 << Typed{{HeirSlot::Sons, "1"}} << QList<int>{} << Names{{HeirSlot::Sons, {"Ahmed", "Bilal"}}}
            << QStringList{"Sons = 1", "SonsNames = Ahmed"};
    }

    void savedCasesReadBackTheSame()
    {
        QFETCH(int, gender);
        QFETCH(TypedBoxes, typed);
        QFETCH(QList<int>, ticks);
        QFETCH(TypedNames, names);
        QFETCH(QStringList, lines);

        Desk desk;
        desk.window()->genderList()->setCurrentIndex(gender);
        for (const auto& [slot, text] : typed) desk.type(slot, text);
        for (int k : ticks) desk.window()->classTwoFrame()->checkBox(k)->setChecked(true);
        // The table keeps typed names in the session's boxes.
        for (const auto& [slot, list] : names)
            for (int i = 0; i < list.size(); ++i) {
                auto& kept = desk.session.Boxes.Names[slot];
                kept.resize(std::max<std::size_t>(kept.size(), i + 1));
                kept[i] = list[i].toStdString();
            }
        const InputBoxes before = desk.window()->currentCase();

        const QString file = desk.path(QStringLiteral("case.qismora"));
        desk.dialogs.SaveChoice = file.toStdString();
        desk.trigger("SaveCaseAs");
        QCOMPARE(desk.window()->casePath(), file);
        QVERIFY(!desk.window()->isWindowModified());
        QCOMPARE(desk.shownTitle(), QStringLiteral("case.qismora - ") + Caption);
        const QStringList written = QString::fromUtf8(ReadText(file)).split(QLatin1Char('\n'));
        for (const QString& line : lines) QVERIFY2(written.contains(line), qPrintable(line));

        desk.trigger("NewCase");
        QVERIFY(desk.window()->casePath().isEmpty());
        QCOMPARE(desk.text(HeirSlot::DeceasedName), QStringLiteral("DEZADUZE"));
        QCOMPARE(desk.window()->genderList()->currentIndex(), 0);

        desk.open(file);
        const InputBoxes after = desk.window()->currentCase();
        QCOMPARE(after.GenderIndex, before.GenderIndex);
        for (int slot = 0; slot < HeirSlot::Count; ++slot) {
            if (slot == HeirSlot::NetEstate || !desk.window()->box(slot)) continue;
            QCOMPARE(after.Text[slot], before.Text[slot]);
        }
        QCOMPARE(after.Ticked, before.Ticked);
        for (int slot = 0; slot < HeirSlot::Count; ++slot)
            QCOMPARE(after.Names[slot], BoxesToWrite(before).Names[slot]);
        QCOMPARE(CaseText(after), CaseText(before));
        QVERIFY(!desk.window()->isWindowModified());
        QCOMPARE(desk.shownTitle(), QStringLiteral("case.qismora - ") + Caption);
        desk.type(HeirSlot::Father, QStringLiteral("1"));
        QCOMPARE(desk.shownTitle(), QStringLiteral("case.qismora* - ") + Caption);
    }

    // Saving over a file keeps its permission bits; Ctrl+S writes to the
    // file that is open without asking where.
    void saveKeepsTheFilesPermissions()
    {
        Desk desk;
        const QString file = desk.path(QStringLiteral("family.qismora"));
        QVERIFY(WriteText(file, FamilyCase));
        QVERIFY(::chmod(QFile::encodeName(file).constData(), 0640) == 0);
        desk.open(file);
        desk.type(HeirSlot::Father, QStringLiteral("0"));
        QAction* save = desk.window()->findChild<QAction*>(QStringLiteral("SaveCase"));
        QCOMPARE(save->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        const std::size_t asked = desk.dialogs.SaveRequests.size();
        desk.trigger("SaveCase");
        QCOMPARE(desk.dialogs.SaveRequests.size(), asked);
        struct stat info {};
        QVERIFY(::stat(QFile::encodeName(file).constData(), &info) == 0);
        QCOMPARE(int(info.st_mode & 07777), 0640);
        QVERIFY(ReadText(file).contains("Father = 0\n"));
        QVERIFY(ReadText(file).contains("SonsNames = Ahmed; Bilal\n"));
        // Nothing else is left in the folder (no temporary file).
        QCOMPARE(QDir(desk.dir.path()).entryList(QDir::Files), QStringList{"family.qismora"});
    }

    // A target that cannot be written: the message names the folder, and
    // nothing (not half a file) is left.
    void unwritableTargetsAreReportedAndLeaveNothing_data()
    {
        QTest::addColumn<QString>("entry");  // the action
        QTest::addColumn<QString>("target"); // under the test's folder
        QTest::addColumn<QString>("folder"); // that the message names
        QTest::newRow("case into a missing folder") << "SaveCaseAs" << "missing/case.qismora" << "missing";
        QTest::newRow("case onto a folder") << "SaveCaseAs" << "taken.qismora" << "";
        QTest::newRow("PDF into a missing folder") << "ExportPdf" << "missing/result.pdf" << "missing";
    }

    void unwritableTargetsAreReportedAndLeaveNothing()
    {
        QFETCH(QString, entry);
        QFETCH(QString, target);
        QFETCH(QString, folder);
        Desk desk;
        QVERIFY(QDir(desk.dir.path()).mkdir(QStringLiteral("taken.qismora")));
        const QString path = desk.path(target);
        desk.dialogs.SaveChoice = path.toStdString();
        desk.type(HeirSlot::Sons, QStringLiteral("1"));
        desk.trigger(entry.toLatin1().constData());
        const QString shown = QString::fromStdString(desk.lastMessage());
        const QString named = QDir::toNativeSeparators(folder.isEmpty() ? desk.dir.path() : desk.path(folder));
        QVERIFY2(shown.contains(QStringLiteral("folder")) && shown.contains(named), qPrintable(shown));
        QCOMPARE(desk.dialogs.Messages.back().Icon, MessageIcon::Exclamation);
        QVERIFY(!QFileInfo(path).isFile());
        QVERIFY(desk.window()->casePath().isEmpty());
        QVERIFY(desk.window()->isWindowModified());
        QCOMPARE(QDir(desk.dir.path()).entryList(QDir::Files), QStringList{});
    }

    // A file the reader refuses: its message (with the file and the line) in
    // a box, and the case that was open stays as it was.
    void aFileThatCannotBeOpenedLeavesTheCase_data()
    {
        QTest::addColumn<QByteArray>("content");  // empty: no file at all
        QTest::addColumn<QString>("says");        // after the file's path
        QTest::newRow("unknown key on line 3") << QByteArray("Gender = Male\nSons = 1\nCousins = 2\n")
                                               << "line 3: ";
        QTest::newRow("more names than sons") << QByteArray("Sons = 1\nSonsNames = Ahmed; Bilal\n") << "line 2: ";
        QTest::newRow("not UTF-8") << QByteArray("Sons = 1\nDeceasedName = \xff\xfe\n") << "line 2: ";
        QTest::newRow("larger than 1 MiB") << QByteArray(1024 * 1024 + 1, '#') << "";
        QTest::newRow("missing") << QByteArray() << "";
    }

    void aFileThatCannotBeOpenedLeavesTheCase()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, says);
        Desk desk;
        const QString good = desk.path(QStringLiteral("family.qismora"));
        QVERIFY(WriteText(good, FamilyCase));
        desk.open(good);
        desk.type(HeirSlot::Father, QStringLiteral("0"));  // changed, not saved
        const QString bad = desk.path(QStringLiteral("bad.qismora"));
        if (!content.isEmpty()) QVERIFY(WriteText(bad, content));

        const std::size_t before = desk.dialogs.Messages.size();
        for (int way = 0; way < 2; ++way) {  // the open dialog, then a drop
            if (way == 0)
                desk.open(bad);
            else
                DropOn(desk.window(), bad);
            QCOMPARE(desk.dialogs.Messages.size(), before + way + 1);  // one message, no question
            const RecordedMessage& shown = desk.dialogs.Messages.back();
            QCOMPARE(shown.Icon, MessageIcon::Critical);
            const QString text = QString::fromStdString(shown.Text);
            QVERIFY2(text.startsWith(QStringLiteral("The case file could not be opened.\n\n") + bad + ": " + says),
                     qPrintable(text));
            QCOMPARE(desk.window()->casePath(), good);
            QCOMPARE(desk.text(HeirSlot::Father), QStringLiteral("0"));
            QCOMPARE(desk.text(HeirSlot::DeceasedName), QStringLiteral("AMINA"));
            QVERIFY(desk.window()->isWindowModified());
        }
    }

    // "Save the changes to the case ...?" before each way a changed case is
    // set aside. Save writes the file and goes on, Discard goes on without
    // writing, Cancel leaves everything as it was.
    void changedCaseIsNeverDroppedWithoutAQuestion_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<MessageAnswer>("answer");
        const char* entries[] = {"new case", "open case", "drop on the window", "drop on a box",
                                 "close the case window", "back", "exit", "close the main window"};
        const std::pair<const char*, MessageAnswer> answers[] = {
            {"Save", MessageAnswer::Yes}, {"Discard", MessageAnswer::No}, {"Cancel", MessageAnswer::Cancel}};
        for (const char* entry : entries)
            for (const auto& [name, answer] : answers)
                QTest::addRow("%s, %s", entry, name) << QString::fromLatin1(entry) << answer;
    }

    void changedCaseIsNeverDroppedWithoutAQuestion()
    {
        QFETCH(QString, entry);
        QFETCH(MessageAnswer, answer);
        Desk desk;
        const QString file = desk.path(QStringLiteral("family.qismora"));
        const QString other = desk.path(QStringLiteral("other.ini"));
        QVERIFY(WriteText(file, FamilyCase));
        QVERIFY(WriteText(other, "DeceasedName = OTHER\nSons = 4\n"));
        desk.open(file);
        QVERIFY(!desk.window()->isWindowModified());
        desk.type(HeirSlot::Sons, QStringLiteral("3"));
        QVERIFY(desk.window()->isWindowModified());

        desk.dialogs.Messages.clear();
        desk.dialogs.Answers = {answer};
        QPointer<CaseStudy> window = desk.window();
        if (entry == "new case") {
            desk.trigger("NewCase");
        } else if (entry == "open case") {
            desk.open(other);
        } else if (entry == "drop on the window") {
            DropOn(window, other);
        } else if (entry == "drop on a box") {
            bool accepted = false;
            DropOn(window->box(HeirSlot::Daughters), other, &accepted);
            QVERIFY(accepted);
        } else if (entry == "close the case window") {
            window->close();
        } else if (entry == "back") {
            desk.trigger("Back");
        } else if (entry == "exit") {
            desk.trigger("Exitz");
        } else if (entry == "close the main window") {
            desk.main->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // One question, with the file's name.
        QCOMPARE(desk.dialogs.Messages.size(), std::size_t(1));
        QCOMPARE(desk.dialogs.Messages[0].Text, std::string("Save the changes to the case \"family.qismora\"?"));
        QCOMPARE(desk.dialogs.Messages[0].Buttons, MessageButtons::SaveDiscardCancel);
        QCOMPARE(desk.dialogs.Messages[0].Icon, MessageIcon::Exclamation);

        const bool saved = ReadText(file).contains("Sons = 3\n");
        QCOMPARE(saved, answer == MessageAnswer::Yes);
        if (answer == MessageAnswer::Cancel) {
            QVERIFY(window);
            QVERIFY(window->isVisible());
            QCOMPARE(window->casePath(), file);
            QCOMPARE(window->box(HeirSlot::Sons)->text(), QStringLiteral("3"));
            QVERIFY(window->isWindowModified());
            QCOMPARE(desk.ends, 0);
            QVERIFY(!desk.main->isVisible());
            return;
        }
        // The command went on.
        if (entry == "new case") {
            QVERIFY(window->casePath().isEmpty());
            QCOMPARE(window->box(HeirSlot::Sons)->text(), QStringLiteral("0"));
        } else if (entry == "open case" || entry.startsWith(QStringLiteral("drop"))) {
            QCOMPARE(window->casePath(), other);
            QCOMPARE(window->box(HeirSlot::Sons)->text(), QStringLiteral("4"));
            QCOMPARE(window->box(HeirSlot::DeceasedName)->text(), QStringLiteral("OTHER"));
            QVERIFY(!window->isWindowModified());
        } else if (entry == "close the case window") {
            QVERIFY(!window);
            QVERIFY(desk.main->isVisible());
        } else if (entry == "back") {
            QVERIFY(!window->isVisible());
            QVERIFY(desk.main->isVisible());
            // Back keeps the case in the window as it was typed.
            QCOMPARE(window->box(HeirSlot::Sons)->text(), QStringLiteral("3"));
        } else {
            QCOMPARE(desk.ends, 1);
        }
    }

    // After Back with Discard the case is still changed: closing the main
    // window asks again, and Cancel keeps the program running.
    void mainWindowAsksAgainAfterBack()
    {
        Desk desk;
        desk.type(HeirSlot::Sons, QStringLiteral("3"));
        desk.dialogs.Answers = {MessageAnswer::No, MessageAnswer::Cancel};
        desk.trigger("Back");
        QVERIFY(desk.main->isVisible());
        QVERIFY(!desk.main->close());
        QCOMPARE(desk.dialogs.Messages.size(), std::size_t(2));
        QCOMPARE(desk.dialogs.Messages[1].Text, std::string("Save the changes to the case \"Untitled\"?"));
        QCOMPARE(desk.ends, 0);
        QVERIFY(desk.main->isVisible());
        // An untitled case saved from the question goes through the save dialog.
        desk.dialogs.Answers = {MessageAnswer::Yes};
        desk.dialogs.SaveChoice = desk.path(QStringLiteral("kept.qismora")).toStdString();
        QVERIFY(desk.main->close());
        QCOMPARE(desk.ends, 1);
        QVERIFY(ReadText(desk.path(QStringLiteral("kept.qismora"))).contains("Sons = 3\n"));
    }

    // An unchanged case goes without a question.
    void unchangedCaseGoesWithoutAQuestion()
    {
        Desk desk;
        desk.type(HeirSlot::Sons, QStringLiteral("3"));
        desk.type(HeirSlot::Sons, QStringLiteral("0"));  // typed back
        QVERIFY(!desk.window()->isWindowModified());
        desk.trigger("NewCase");
        desk.trigger("Back");
        QVERIFY(desk.main->close());
        QVERIFY(desk.dialogs.Messages.empty());
        QCOMPARE(desk.ends, 1);
    }

    // `qismora CASE`: the case window opens on the file; a file that cannot
    // be read is reported and no case window opens.
    void startingWithACaseFile()
    {
        QTemporaryDir dir;
        FakeDialogs dialogs;
        CaseSession session{dialogs, qismora::testing::FixedClock};
        ProgramPaths paths;
        paths.DataFolder = dir.filePath(QStringLiteral("data"));
        paths.ResultsFolder = dir.filePath(QStringLiteral("results"));
        paths.DocumentsFolder = dir.filePath(QStringLiteral("docs"));
        InhMain main(session, paths);
        main.SetEndProgram([] {});
        main.StartUp();

        const QString bad = dir.filePath(QStringLiteral("bad.qismora"));
        QVERIFY(WriteText(bad, "Sons = x\nSons = 2\n"));
        QVERIFY(!main.OpenCaseFile(bad));
        QVERIFY(!main.CaseWindow());
        QVERIFY(main.isVisible());
        QCOMPARE(dialogs.Messages.back().Icon, MessageIcon::Critical);
        QVERIFY(QString::fromStdString(dialogs.Messages.back().Text).contains(bad + QStringLiteral(": line 2: ")));

        const QString good = dir.filePath(QStringLiteral("family.qismora"));
        QVERIFY(WriteText(good, FamilyCase));
        QVERIFY(main.OpenCaseFile(good));
        QVERIFY(main.CaseWindow());
        QVERIFY(main.CaseWindow()->isVisible());
        QVERIFY(!main.isVisible());
        QCOMPARE(main.CaseWindow()->casePath(), good);
        QCOMPARE(main.CaseWindow()->box(HeirSlot::DeceasedName)->text(), QStringLiteral("AMINA"));
        QCOMPARE(main.CaseWindow()->genderList()->currentIndex(), 1);
        QCOMPARE(RecentCases(), QStringList{good});
    }

    // The last eight cases, newest first; an entry opens its case.
    void recentCases()
    {
        Desk desk;
        QStringList files;
        for (int i = 1; i <= 9; ++i) {
            files << desk.path(QStringLiteral("case%1.qismora").arg(i));
            QVERIFY(WriteText(files.back(), QStringLiteral("Sons = %1\n").arg(i).toUtf8()));
            desk.open(files.back());
        }
        QStringList expected;
        for (int i = 9; i >= 2; --i) expected << files[i - 1];
        QCOMPARE(RecentCases(), expected);
        auto* menu = desk.window()->findChild<QMenu*>(QStringLiteral("RecentCases"));
        emit menu->aboutToShow();
        QCOMPARE(menu->actions().size(), 8);
        QCOMPARE(menu->actions()[0]->text(), QStringLiteral("&1 case9.qismora"));
        desk.trigger("RecentCase3");  // case7
        QCOMPARE(desk.window()->casePath(), files[6]);
        QCOMPARE(desk.text(HeirSlot::Sons), QStringLiteral("7"));
        QCOMPARE(RecentCases().front(), files[6]);
    }

    // Copy result before any full report: the report runs first, then the
    // table goes on the clipboard as text and as HTML.
    void copyResultRunsTheReportFirst()
    {
        Desk desk;
        QVERIFY(WriteText(desk.path(QStringLiteral("family.qismora")), FamilyCase));
        desk.open(desk.path(QStringLiteral("family.qismora")));
        QAction* copy = desk.window()->findChild<QAction*>(QStringLiteral("CopyResult"));
        QCOMPARE(copy->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
        desk.trigger("CopyResult");
        QVERIFY(desk.window()->results()->report()->isVisible());
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        QVERIFY(data->hasHtml());
        for (const char* amount : {"2,500.00", "3,333.33", "833.33", "1,666.67", "10,000.00"}) {
            QVERIFY2(data->text().contains(QLatin1String(amount)), amount);
            QVERIFY2(data->html().contains(QLatin1String(amount)), amount);
        }
        QVERIFY(data->text().contains(QStringLiteral("Ahmed")));

        // A box changed after the report: the next copy runs the report again.
        const QString before = QString::number(desk.session.ExecutionCount);
        desk.type(HeirSlot::Father, QStringLiteral("0"));
        desk.trigger("CopyResult");
        QVERIFY(QString::number(desk.session.ExecutionCount) != before);
        QVERIFY(!QGuiApplication::clipboard()->text().contains(QStringLiteral("Father")));
    }

    // Export PDF writes the result document; print shows the print dialog
    // over the report of the case in the boxes.
    void exportAndPrint()
    {
        Desk desk;
        QVERIFY(WriteText(desk.path(QStringLiteral("family.qismora")), FamilyCase));
        desk.open(desk.path(QStringLiteral("family.qismora")));
        const QString pdf = desk.path(QStringLiteral("amina.pdf"));
        desk.dialogs.SaveChoice = pdf.toStdString();
        desk.trigger("ExportPdf");
        QCOMPARE(desk.dialogs.SaveRequests.back().SuggestedName, std::string("AMINA"));
        QCOMPARE(desk.dialogs.SaveRequests.back().Pattern, std::string("*.pdf"));
        QVERIFY(ReadText(pdf).startsWith("%PDF"));

        // The PDF exists: choosing it again asks before replacing it.
        desk.dialogs.Answers = {MessageAnswer::No};
        const QByteArray first = ReadText(pdf);
        desk.trigger("ExportPdf");
        QCOMPARE(desk.lastMessage(), std::string("File with the name amina.pdf already exists in the folder.\r\n"
                                                 "Would you like to replace the existing file?"));
        QCOMPARE(ReadText(pdf), first);

        QAction* print = desk.window()->findChild<QAction*>(QStringLiteral("Printz"));
        QVERIFY(print->isEnabled());
        bool dialogShown = false;
        WhenShown<QPrintDialog>([&](QPrintDialog* dialog) {
            dialogShown = true;
            dialog->reject();
        });
        desk.trigger("Printzz");
        QVERIFY(dialogShown);
    }

private:
    std::unique_ptr<QTemporaryDir> settings_;
};

QTEST_MAIN(CaseDocumentTest)

#include "case_document_test.moc"
