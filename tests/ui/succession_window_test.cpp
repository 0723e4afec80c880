// Successive deaths in the case window, through the real windows offscreen:
// an heir of the "Who gets what" table who died before the division gets a
// case of his own from the table's context menu, his heirs are picked from
// the family, the chain is divided into a final table, and the sections are
// saved with the case and opened again. Message boxes and file choices are
// scripted (FakeDialogs); the name of an unnamed person is typed into the
// real input dialog.
//
// Run with "--screenshot FILE" (under a display) to save a picture of the
// window showing a later case's page.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QWindow>

#include <functional>
#include <memory>

#include "case/session.h"
#include "support/fake_dialogs.h"
#include "ui/desk.h"
#include "ui/case_widgets.h"
#include "ui/case_window.h"
#include "ui/document_library.h"
#include "ui/main_window.h"
#include "ui/settlement_model.h"
#include "ui/settlement_view.h"
#include "ui/succession_page.h"
#include "ui/leak_suppressions.h"

using namespace qismora;
using namespace qismora::ui;
using qismora::testing::FakeDialogs;
using qismora::testing::Desk;
using qismora::testing::HeirRow;
using qismora::testing::TypeInto;
using qismora::testing::WhenShown;

namespace {

QString screenshotFile;


// "name | amount" of each row of the final table.
QStringList FinalRows(const FinalSharesPage* page)
{
    QStringList rows;
    QTableWidget* table = page->table();
    for (int r = 0; r < table->rowCount(); ++r)
        rows << table->item(r, 0)->text() + QStringLiteral(" | ") + table->item(r, 1)->text();
    return rows;
}

// Picks a person of the family list by the text shown and adds him.
bool AddFromFamily(LaterCasePage* page, const QString& shown)
{
    const int at = page->familyList()->findText(shown);
    if (at < 0) return false;
    page->familyList()->setCurrentIndex(at);
    QTest::mouseClick(page->addFromFamilyButton(), Qt::LeftButton);
    return true;
}

}  // namespace

class SuccessionWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> settings_;

    // The README's example of successive deaths, typed as a user does: Male, gross estate 16000
    // with the window's defaults (funeral 1000, debts 5000, wills 2600), one
    // wife and two sons; Amina and Ahmed named in the table, Bilal named
    // when his case is opened from the context menu. Returns Bilal's page.
    LaterCasePage* buildExample(Desk& desk)
    {
        CaseStudy* w = desk.window();
        desk.type(HeirSlot::GrossEstate, QStringLiteral("16000"));
        desk.type(HeirSlot::Spouse, QStringLiteral("1"));
        desk.type(HeirSlot::Sons, QStringLiteral("2"));
        w->runFullReport();
        SettlementViews* views = w->settlementViews();
        SettlementModel* model = views->model();
        const QModelIndex wives = HeirRow(model, QStringLiteral("Wives"));
        const QModelIndex sons = HeirRow(model, QStringLiteral("Sons"));
        if (!wives.isValid() || !sons.isValid()) return nullptr;
        model->setData(model->index(0, 0, wives), QStringLiteral("Amina"));
        model->setData(model->index(0, 0, sons), QStringLiteral("Ahmed"));
        QCoreApplication::processEvents();

        // The second son is unnamed: the menu asks for his name first.
        std::unique_ptr<QMenu> menu(w->personMenu(views, model->index(1, 0, HeirRow(model, QStringLiteral("Sons")))));
        if (!menu) return nullptr;
        QAction* died = menu->findChild<QAction*>(QStringLiteral("DiedBeforeDivision"));
        if (!died || died->text() != QStringLiteral("Died before the division\u2026")) return nullptr;
        bool asked = false;
        WhenShown<QInputDialog>([&asked](QInputDialog* dialog) {
            asked = dialog->labelText().contains(QStringLiteral("Son 2"));
            dialog->setTextValue(QStringLiteral("Bilal"));
            dialog->accept();
        });
        died->trigger();
        QCoreApplication::processEvents();
        if (!asked || w->laterPages().size() != 1) return nullptr;
        return w->laterPages().front();
    }

    // The example with Bilal's heirs entered: his mother Amina and his full
    // brother Ahmed added from the family, one widow typed, named `widow`
    // unless that is empty.
    LaterCasePage* buildExampleWithHeirs(Desk& desk, const QString& widow)
    {
        LaterCasePage* bilal = buildExample(desk);
        if (!bilal || !AddFromFamily(bilal, QStringLiteral("Amina (Mother)")) ||
            !AddFromFamily(bilal, QStringLiteral("Ahmed (Full brothers)")))
            return nullptr;
        TypeInto(bilal->countBox(HeirSlot::Spouse), QStringLiteral("1"));
        if (!widow.isEmpty()) TypeInto(bilal->namesBox(HeirSlot::Spouse), widow);
        return bilal;
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        settings_ = std::make_unique<QTemporaryDir>();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_->path());
    }

    // Relations the family tree knows, from the places of the later
    // deceased and of the person in an earlier case.
    void suggestedRelations_data()
    {
        QTest::addColumn<int>("later");
        QTest::addColumn<int>("person");
        QTest::addColumn<int>("deceasedGender");
        QTest::addColumn<int>("expected");  // -1: not known
        const int male = 0, female = 1;
        QTest::newRow("son: the widow is his mother") << HeirSlot::Sons << HeirSlot::Spouse << male << HeirSlot::Mother;
        QTest::newRow("son: the widower is his father") << HeirSlot::Sons << HeirSlot::Spouse << female << HeirSlot::Father;
        QTest::newRow("son: another son is his full brother") << HeirSlot::Sons << HeirSlot::Sons << male << HeirSlot::FullBrothers;
        QTest::newRow("daughter: a daughter is her full sister") << HeirSlot::Daughters << HeirSlot::Daughters << male << HeirSlot::FullSisters;
        QTest::newRow("son: the father is his grandfather") << HeirSlot::Sons << HeirSlot::Father << male << HeirSlot::GrandFather;
        QTest::newRow("son: a man's mother is his father's mother") << HeirSlot::Sons << HeirSlot::Mother << male << HeirSlot::FathersMother;
        QTest::newRow("son: a woman's mother is his mother's mother") << HeirSlot::Sons << HeirSlot::Mother << female << HeirSlot::MothersMother;
        QTest::newRow("widow: the sons are hers") << HeirSlot::Spouse << HeirSlot::Sons << male << HeirSlot::Sons;
        QTest::newRow("widower: the daughters are his") << HeirSlot::Spouse << HeirSlot::Daughters << female << HeirSlot::Daughters;
        QTest::newRow("widow: the father-in-law is no heir of hers") << HeirSlot::Spouse << HeirSlot::Father << male << -1;
        QTest::newRow("brother: the mother is his mother") << HeirSlot::FullBrothers << HeirSlot::Mother << male << HeirSlot::Mother;
        QTest::newRow("father: the mother is his wife") << HeirSlot::Father << HeirSlot::Mother << male << HeirSlot::Spouse;
        QTest::newRow("father: a man's son is his son's son") << HeirSlot::Father << HeirSlot::Sons << male << HeirSlot::GrandSons;
    }
    void suggestedRelations()
    {
        QFETCH(int, later);
        QFETCH(int, person);
        QFETCH(int, deceasedGender);
        QFETCH(int, expected);
        const auto relation =
            SuggestedRelation(later, person, deceasedGender == 1 ? DeceasedGender::Female : DeceasedGender::Male);
        QCOMPARE(relation.value_or(-1), expected);
    }

    // The persons offered to a later deceased: the living named persons of
    // the earlier cases, once each, with the first relation known; never the
    // dead.
    void familyCandidates()
    {
        KnownCase first;
        first.Deceased = "Yusuf";
        first.Boxes.Text[HeirSlot::Spouse] = "1";
        first.Boxes.Names[HeirSlot::Spouse] = {"Amina"};
        first.Boxes.Names[HeirSlot::Sons] = {"Ahmed", " Bilal "};
        first.Boxes.Names[HeirSlot::Father] = {"Ismail"};
        KnownCase bilal;
        bilal.Deceased = "Bilal";
        bilal.Boxes.Names[HeirSlot::Spouse] = {"Sara"};
        bilal.Boxes.Names[HeirSlot::Mother] = {"Amina"};
        const std::vector<FamilyCandidate> forBilal = FamilyCandidates({first}, "Bilal");
        QCOMPARE(forBilal.size(), std::size_t(3));
        QCOMPARE(forBilal[0].Name, std::string("Amina"));
        QCOMPARE(forBilal[0].Slot.value_or(-1), HeirSlot::Mother);
        QCOMPARE(forBilal[1].Name, std::string("Ahmed"));
        QCOMPARE(forBilal[1].Slot.value_or(-1), HeirSlot::FullBrothers);
        QCOMPARE(forBilal[2].Name, std::string("Ismail"));
        QCOMPARE(forBilal[2].Slot.value_or(-1), HeirSlot::GrandFather);
        // Sara, after Bilal: Bilal is dead; Sara's relations are not known
        // from cases that do not name her, Amina's neither.
        const std::vector<FamilyCandidate> forSara = FamilyCandidates({first, bilal}, "Sara");
        QStringList names;
        for (const FamilyCandidate& c : forSara) names << QString::fromStdString(c.Name);
        QCOMPARE(names, (QStringList{"Amina", "Ahmed", "Ismail"}));
        QVERIFY(!forSara[0].Slot);
    }

    // The README's example of successive deaths, built through the context menu and the form.
    // Worked by hand (Sirajiyya's munasakha; Mulla's shares):
    // first case: net 16000 - 1000 - 5000 - 2600 = 7400 (the wills within a
    // third of 10000); the wife takes 1/8 with children = 925.00, the two
    // sons the residue 6475.00, 3237.50 each.
    // Bilal's case: his estate 3237.50; his widow takes 1/4 (no child) =
    // 809.375 -> 809.37; his mother 1/3 (no child, one brother only) =
    // 1079.1666 -> 1079.17; his full brother the residue 5/12 = 1348.958 ->
    // 1348.96 (the paise add up to 3237.50).
    // Final: Amina 925.00 + 1079.17 = 2004.17, Ahmed 3237.50 + 1348.96 =
    // 4586.46, Sara 809.37; total 7400.00.
    void exampleThroughTheWindow()
    {
        Desk desk;
        CaseStudy* w = desk.window();
        QVERIFY(!w->caseTabs()->tabBar()->isVisible());
        LaterCasePage* bilal = buildExample(desk);
        QVERIFY(bilal);
        QCOMPARE(bilal->deceasedName(), QStringLiteral("Bilal"));
        QCOMPARE(w->caseTabs()->currentWidget(), bilal);
        QVERIFY(w->caseTabs()->tabBar()->isVisible());
        QCOMPARE(w->caseTabs()->tabText(w->caseTabs()->indexOf(bilal)), QStringLiteral("Bilal"));
        QVERIFY(w->isWindowModified());
        // The name asked for is the son's in the first case.
        QCOMPARE(desk.session.Boxes.Names[HeirSlot::Sons], (std::vector<std::string>{"Ahmed", "Bilal"}));

        // His form: a man (a son), nothing of his own, what he inherited
        // shown and not editable.
        QCOMPARE(bilal->genderList()->currentText(), QStringLiteral("Male"));
        QCOMPARE(bilal->inheritedBox()->text(), QStringLiteral("3,237.50"));
        QVERIFY(bilal->inheritedBox()->isReadOnly());
        for (int slot : {HeirSlot::GrossEstate, HeirSlot::FuneralExpenses, HeirSlot::Debts, HeirSlot::Wills})
            QCOMPARE(bilal->estateBox(slot)->text(), QStringLiteral("0"));

        // The family: the widow is his mother, the other son his full brother.
        QStringList offered;
        for (int i = 0; i < bilal->familyList()->count(); ++i) offered << bilal->familyList()->itemText(i);
        QCOMPARE(offered, (QStringList{"Amina (Mother)", "Ahmed (Full brothers)"}));
        QVERIFY(AddFromFamily(bilal, QStringLiteral("Amina (Mother)")));
        QCOMPARE(bilal->relationList()->currentData().toInt(), HeirSlot::Mother);
        QVERIFY(AddFromFamily(bilal, QStringLiteral("Ahmed (Full brothers)")));
        QCOMPARE(bilal->countBox(HeirSlot::Mother)->text(), QStringLiteral("1"));
        QCOMPARE(bilal->namesBox(HeirSlot::Mother)->text(), QStringLiteral("Amina"));
        QCOMPARE(bilal->countBox(HeirSlot::FullBrothers)->text(), QStringLiteral("1"));
        QCOMPARE(bilal->namesBox(HeirSlot::FullBrothers)->text(), QStringLiteral("Ahmed"));
        // His widow is new to the family: typed.
        TypeInto(bilal->countBox(HeirSlot::Spouse), QStringLiteral("1"));
        TypeInto(bilal->namesBox(HeirSlot::Spouse), QStringLiteral("Sara"));

        QTest::mouseClick(bilal->computeButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
        FinalSharesPage* final = w->finalPage();
        QVERIFY(final);
        QCOMPARE(w->caseTabs()->currentWidget(), final);
        QCOMPARE(FinalRows(final), (QStringList{"Amina | 2,004.17", "Ahmed | 4,586.46", "Sara | 809.37",
                                                "Total | 7,400.00"}));
        // The family tree beside it shows the totals: Bilal's share passed
        // on, Sara under Bilal's heirs, the deceased's box the whole total.
        QStringList lines;
        for (const FamilyTree::Node& node : final->familyTree()->nodes()) lines << node.Lines;
        for (const char* line : {"Net estate 7,400.00", "Amina  2,004.17", "Ahmed  4,586.46",
                                 "Bilal  died, passed on", "Sara  809.37"})
            QVERIFY2(lines.contains(QString::fromUtf8(line)), qPrintable(lines.join(QStringLiteral(" / "))));
        // Bilal's own settlement on his page.
        QVERIFY(bilal->settlementViews()->isVisibleTo(bilal));
        SettlementModel* his = bilal->settlementViews()->model();
        QCOMPARE(his->settlement().NetEstate, std::string("3237.50"));
        QCOMPARE(his->index(HeirRow(his, QStringLiteral("Mother")).row(), SettlementModel::AmountColumn).data().toString(),
                 QStringLiteral("1,079.17"));
        QCOMPARE(his->totalAmount(), QStringLiteral("3,237.50"));

        // A change to a case puts the chain away until it is divided again.
        TypeInto(bilal->estateBox(HeirSlot::Debts), QStringLiteral("100"));
        QCOMPARE(final->table()->rowCount(), 0);
        QVERIFY(!bilal->settlementViews()->isVisibleTo(bilal));
        TypeInto(bilal->estateBox(HeirSlot::Debts), QStringLiteral("0"));
        QVERIFY(w->computeSuccession());
        QCOMPARE(final->table()->rowCount(), 4);
        desk.type(HeirSlot::GrossEstate, QStringLiteral("17000"));
        QCOMPARE(final->table()->rowCount(), 0);
        desk.type(HeirSlot::GrossEstate, QStringLiteral("16000"));
        QVERIFY(w->computeSuccession());

        if (!screenshotFile.isEmpty()) {
            w->caseTabs()->setCurrentWidget(bilal);
            QTest::qWait(200);
            w->grab().save(screenshotFile);
            w->caseTabs()->setCurrentWidget(final);
            QTest::qWait(100);
            QString finalFile = screenshotFile;
            finalFile.replace(QStringLiteral(".png"), QStringLiteral("-final.png"));
            w->grab().save(finalFile);
        }
    }

    // Two later deaths in a row, the second from the later case's table:
    // Bilal's widow, unnamed in his case, is named when her case opens.
    // Worked by hand: Sara inherits 809.37 from Bilal (see above); her
    // mother Hafsa, her only heir, takes 1/3 and the return of the rest,
    // so all of 809.37. Final: Amina 2004.17, Ahmed 4586.46, Hafsa 809.37.
    void secondDeathFromALaterTable()
    {
        Desk desk;
        CaseStudy* w = desk.window();
        LaterCasePage* bilal = buildExampleWithHeirs(desk, QString());
        QVERIFY(bilal);
        QVERIFY(w->computeSuccession());
        SettlementViews* his = bilal->settlementViews();
        const QModelIndex wives = HeirRow(his->model(), QStringLiteral("Wives"));
        QVERIFY(wives.isValid());
        std::unique_ptr<QMenu> menu(w->personMenu(his, wives));  // a row of one person stands for her
        QVERIFY(menu);
        WhenShown<QInputDialog>([](QInputDialog* dialog) {
            dialog->setTextValue(QStringLiteral("Sara"));
            dialog->accept();
        });
        menu->findChild<QAction*>(QStringLiteral("DiedBeforeDivision"))->trigger();
        QCOMPARE(w->laterPages().size(), std::size_t(2));
        LaterCasePage* sara = w->laterPages()[1];
        QCOMPARE(sara->deceasedName(), QStringLiteral("Sara"));
        QCOMPARE(bilal->namesBox(HeirSlot::Spouse)->text(), QStringLiteral("Sara"));
        QCOMPARE(sara->genderList()->currentText(), QStringLiteral("Female"));
        QCOMPARE(sara->countBox(HeirSlot::Spouse)->text(), QStringLiteral("0"));
        QCOMPARE(w->caseTabs()->indexOf(sara), w->caseTabs()->indexOf(bilal) + 1);
        TypeInto(sara->countBox(HeirSlot::Mother), QStringLiteral("1"));
        TypeInto(sara->namesBox(HeirSlot::Mother), QStringLiteral("Hafsa"));
        QTest::mouseClick(sara->computeButton(), Qt::LeftButton);
        QCOMPARE(FinalRows(w->finalPage()), (QStringList{"Amina | 2,004.17", "Ahmed | 4,586.46", "Hafsa | 809.37",
                                                         "Total | 7,400.00"}));
        QCOMPARE(sara->inheritedBox()->text(), QStringLiteral("809.37"));
    }

    // A table's context menu offers the entry on a person, not on the total.
    void contextMenuOnThePersons()
    {
        Desk desk;
        CaseStudy* w = desk.window();
        desk.type(HeirSlot::GrossEstate, QStringLiteral("16000"));
        desk.type(HeirSlot::Sons, QStringLiteral("2"));
        w->runFullReport();
        SettlementViews* views = w->settlementViews();
        SettlementModel* model = views->model();
        const QModelIndex sons = HeirRow(model, QStringLiteral("Sons"));
        QVERIFY(sons.isValid());
        QVERIFY(!w->personMenu(views, model->index(model->totalRow(), 0)));
        QVERIFY(!w->personMenu(views, sons));  // two persons: pick one
        std::unique_ptr<QMenu> menu(w->personMenu(views, model->index(0, 0, sons)));
        QVERIFY(menu);
        // The menu pops up where the user asks for it.
        views->table()->expandAll();
        QCoreApplication::processEvents();
        QString shown;
        QTimer::singleShot(50, [&shown] {
            if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* action : popup->actions()) shown += action->text();
                popup->close();
            }
        });
        const QRect cell = views->table()->visualRect(model->index(0, 0, sons));
        emit views->table()->customContextMenuRequested(cell.center());
        QCOMPARE(shown, QStringLiteral("Died before the division\u2026"));
        // The name dialog cancelled: no case opens.
        WhenShown<QInputDialog>([](QInputDialog* dialog) { dialog->reject(); });
        QVERIFY(!w->diedBeforeDivision(views, QStringLiteral("Sons"), 0));
        QVERIFY(w->laterPages().empty());
        QVERIFY(desk.session.Boxes.Names[HeirSlot::Sons].empty());
    }

    // A later case that validation refuses: its message naming the section,
    // nothing shown of the chain.
    void refusedLaterCaseShowsNothing()
    {
        Desk desk;
        CaseStudy* w = desk.window();
        LaterCasePage* bilal = buildExampleWithHeirs(desk, QStringLiteral("Sara"));
        QVERIFY(bilal);
        QVERIFY(w->computeSuccession());
        QCOMPARE(w->finalPage()->table()->rowCount(), 4);
        // Five wives: refused.
        TypeInto(bilal->countBox(HeirSlot::Spouse), QStringLiteral("5"));
        desk.dialogs.Messages.clear();
        QVERIFY(!w->computeSuccession());
        QVERIFY(!desk.dialogs.Messages.empty());
        bool named = false;
        for (const auto& m : desk.dialogs.Messages)
            if (QString::fromStdString(m.Text).contains(QStringLiteral("the section [Bilal]"))) named = true;
        QVERIFY2(named, desk.dialogs.Messages.back().Text.c_str());
        QCOMPARE(w->finalPage()->table()->rowCount(), 0);
        QVERIFY(!bilal->settlementViews()->isVisibleTo(bilal));
    }

    // Saving writes the section; opening the file brings the tab back; the
    // changed mark covers the later cases.
    void saveAndOpenWithASection()
    {
        Desk desk;
        CaseStudy* w = desk.window();
        LaterCasePage* bilal = buildExampleWithHeirs(desk, QStringLiteral("Sara"));
        QVERIFY(bilal);
        TypeInto(bilal->estateBox(HeirSlot::GrossEstate), QStringLiteral("500"));

        const QString file = desk.path(QStringLiteral("yusuf.qismora"));
        desk.dialogs.SaveChoice = file.toStdString();
        QVERIFY(w->saveCaseAs());
        QVERIFY(!w->isWindowModified());
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(saved.readAll());
        QVERIFY2(text.contains(QStringLiteral("SonsNames = Ahmed; Bilal")), qPrintable(text));
        const qsizetype section = text.indexOf(QStringLiteral("\n[Bilal]\n"));
        QVERIFY2(section > 0, qPrintable(text));
        const QString bilalText = text.mid(section);
        for (const char* line : {"WivesNames = Sara", "MotherNames = Amina", "FullBrothersNames = Ahmed",
                                 "GrossEstate = 500"})
            QVERIFY2(bilalText.contains(QString::fromLatin1(line)), qPrintable(bilalText));

        // A change in the later case marks the case; typing it back clears it.
        TypeInto(bilal->estateBox(HeirSlot::Debts), QStringLiteral("100"));
        QVERIFY(w->isWindowModified());
        TypeInto(bilal->estateBox(HeirSlot::Debts), QStringLiteral("0"));
        QVERIFY(!w->isWindowModified());

        QVERIFY(w->newCaseDocument());
        QVERIFY(w->laterPages().empty());
        QVERIFY(!w->finalPage());
        QVERIFY(w->openCaseFile(file));
        QCOMPARE(w->laterPages().size(), std::size_t(1));
        LaterCasePage* again = w->laterPages().front();
        QCOMPARE(again->deceasedName(), QStringLiteral("Bilal"));
        QCOMPARE(again->namesBox(HeirSlot::Spouse)->text(), QStringLiteral("Sara"));
        QCOMPARE(again->namesBox(HeirSlot::Mother)->text(), QStringLiteral("Amina"));
        QCOMPARE(again->countBox(HeirSlot::FullBrothers)->text(), QStringLiteral("1"));
        QCOMPARE(again->estateBox(HeirSlot::GrossEstate)->text(), QStringLiteral("500"));
        QVERIFY(!w->isWindowModified());
        // The same chain with his own 500: Bilal's estate 3237.50 + 500 =
        // 3737.50 (read as his inheritance and his own), widow 1/4 = 934.375;
        // the total is the first net estate 7400 and his own 500. Where the
        // half paisa goes is the engine's rounding, tested there.
        QVERIFY(w->computeSuccession());
        const QStringList rows = FinalRows(w->finalPage());
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows.back(), QStringLiteral("Total | 7,900.00"));
        QVERIFY2(rows[2].startsWith(QStringLiteral("Sara | 934.3")), qPrintable(rows[2]));
        QCOMPARE(again->inheritedBox()->text(), QStringLiteral("3,237.50"));
        QCOMPARE(again->settlementViews()->model()->settlement().NetEstate, std::string("3737.50"));
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStringList arguments = app.arguments();
    const qsizetype at = arguments.indexOf(QStringLiteral("--screenshot"));
    if (at >= 0 && at + 1 < arguments.size()) {
        screenshotFile = arguments[at + 1];
        arguments.remove(at, 2);
    }
    SuccessionWindowTest test;
    return QTest::qExec(&test, arguments);
}

#include "succession_window_test.moc"
