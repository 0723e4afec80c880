// The "Who gets what" table, the division chart and the family tree over a
// settlement made by hand, and the kinds of heirs read from an engine run.
#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

#include <fstream>
#include <map>

#include "case/case_file.h"
#include "case/flow.h"
#include "case/session.h"
#include "case/validation.h"
#include "reports/reports.h"
#include "settlement/settlement.h"
#include "support/fake_dialogs.h"
#include "ui/settlement_model.h"
#include "ui/settlement_view.h"

using namespace qismora;
using namespace qismora::ui;

namespace {

// A wife and three sons on a net estate of 10,00,000, a full brother
// excluded by the sons (worked by hand): the wife takes 1/8 beside children
// = 1,25,000.00; the sons take the residue 7/8 = 8,75,000.00, 7/24 each.
// 87500000 paise / 3 = 29166666 rest 2: the first two sons get a paisa more,
// 2,91,666.67, 2,91,666.67 and 2,91,666.66.
settlement::Settlement WifeAndSons()
{
    settlement::Settlement s;
    s.NetEstate = "1000000.00";
    s.Rows.push_back({"Wives", 1, "1/8", "125000.00", "125000.00", "", {{"Amina", "1/8", "125000.00"}}});
    s.Rows.push_back({"Sons",
                      3,
                      "7/8",
                      "875000.00",
                      "291666.67",
                      "",
                      {{"Ahmed", "7/24", "291666.67"}, {"Bilal", "7/24", "291666.67"}, {"Son 3", "7/24", "291666.66"}}});
    s.Rows.push_back({"FullBrothers", 1, "0/1", "0.00", "0.00", "excluded by Sons", {{"Full brother", "0/1", "0.00"}}});
    return s;
}

// A husband, the father and the mother on 10,000,000,000 (worked by hand):
// the husband 1/2; the mother a third of the remainder, 1/6; the father the
// rest, 1/3.
settlement::Settlement HusbandAndParents()
{
    settlement::Settlement s;
    s.NetEstate = "10000000000.00";
    s.Rows.push_back({"Husband", 1, "1/2", "5000000000.00", "5000000000.00", "", {{"Husband", "1/2", "5000000000.00"}}});
    s.Rows.push_back({"Father", 1, "1/3", "3333333333.33", "3333333333.33", "", {{"Father", "1/3", "3333333333.33"}}});
    s.Rows.push_back({"Mother", 1, "1/6", "1666666666.67", "1666666666.67", "", {{"Mother", "1/6", "1666666666.67"}}});
    return s;
}

QString Cell(const QAbstractItemModel& m, int row, int column, const QModelIndex& parent = {})
{
    return m.data(m.index(row, column, parent)).toString();
}

}  // namespace

class SettlementViewsTest : public QObject {
    Q_OBJECT
private slots:
    void modelRowsAmountsAndTotal()
    {
        SettlementModel model;
        model.setSettlement(WifeAndSons());
        QCOMPARE(model.rowCount(), 4);  // three heir rows and the total
        QCOMPARE(model.columnCount(), 5);
        QCOMPARE(Cell(model, 0, 0), QString::fromUtf8("Wives — بیویاں"));
        QCOMPARE(Cell(model, 0, 1), QStringLiteral("1"));
        QCOMPARE(Cell(model, 0, 2), QStringLiteral("1/8"));
        QCOMPARE(Cell(model, 0, 4), QStringLiteral("1,25,000.00"));
        QCOMPARE(Cell(model, 1, 0), QString::fromUtf8("Sons — بیٹے"));
        QCOMPARE(Cell(model, 1, 3), QStringLiteral("2,91,666.67"));
        QCOMPARE(Cell(model, 1, 4), QStringLiteral("8,75,000.00"));
        QCOMPARE(Cell(model, 2, 0), QString::fromUtf8("Brothers (Full) — حقیقی بھائی"));
        QCOMPARE(Cell(model, 2, 2), QStringLiteral("0/1 (excluded by Sons)"));
        QCOMPARE(Cell(model, 2, 4), QStringLiteral("0.00"));
        QCOMPARE(Cell(model, 3, 0), QStringLiteral("Total"));
        QCOMPARE(Cell(model, 3, 4), QStringLiteral("10,00,000.00"));

        const QModelIndex sons = model.index(1, 0);
        QCOMPARE(model.rowCount(sons), 3);
        QCOMPARE(Cell(model, 0, 0, sons), QStringLiteral("Ahmed"));
        QCOMPARE(Cell(model, 2, 0, sons), QStringLiteral("Son 3"));
        QCOMPARE(Cell(model, 2, 2, sons), QStringLiteral("7/24"));
        QCOMPARE(Cell(model, 0, 4, sons), QStringLiteral("2,91,666.67"));
        QCOMPARE(Cell(model, 2, 4, sons), QStringLiteral("2,91,666.66"));
        QCOMPARE(model.rowCount(model.index(3, 0)), 0);  // the total has no persons

        // The Arabic mode shows the Arabic terms beside the same English captions.
        model.setCaptionLanguage(CaptionLanguage::Arabic);
        QCOMPARE(Cell(model, 0, 0), QString::fromUtf8("Wives — الزوجات"));
        QCOMPARE(Cell(model, 1, 0), QString::fromUtf8("Sons — الأبناء"));
    }

    void largeEstateGroupsInLakhsAndCrores()
    {
        SettlementModel model;
        model.setSettlement(HusbandAndParents());
        QCOMPARE(Cell(model, 0, 0), QString::fromUtf8("Husband — شوہر"));
        QCOMPARE(Cell(model, 0, 4), QStringLiteral("5,00,00,00,000.00"));
        QCOMPARE(Cell(model, 1, 4), QStringLiteral("3,33,33,33,333.33"));
        QCOMPARE(Cell(model, 3, 4), QStringLiteral("10,00,00,00,000.00"));
    }

    void editingANameSaysWhichBox()
    {
        SettlementModel model;
        model.setSettlement(WifeAndSons());
        QSignalSpy spy(&model, &SettlementModel::personNameEdited);
        const QModelIndex third = model.index(2, 0, model.index(1, 0));
        QVERIFY(model.flags(third) & Qt::ItemIsEditable);
        QVERIFY(!(model.flags(model.index(1, 0)) & Qt::ItemIsEditable));
        QVERIFY(!(model.flags(model.index(2, 4, model.index(1, 0))) & Qt::ItemIsEditable));

        QVERIFY(model.setData(third, QStringLiteral("  Karim ")));
        QCOMPARE(spy.count(), 1);
        const QList<QVariant> args = spy.takeFirst();
        QCOMPARE(args.at(0).toInt(), int(HeirSlot::Sons));
        QCOMPARE(args.at(1).toString(), QStringLiteral("Sons"));
        QCOMPARE(args.at(2).toInt(), 2);
        QCOMPARE(args.at(3).toString(), QStringLiteral("Karim"));
        QCOMPARE(Cell(model, 2, 0, model.index(1, 0)), QStringLiteral("Karim"));

        // The wife's name goes to the spouse box.
        QVERIFY(model.setData(model.index(0, 0, model.index(0, 0)), QStringLiteral("Zainab")));
        QCOMPARE(spy.takeFirst().at(0).toInt(), int(HeirSlot::Spouse));

        // A ";" would split the name in a case file: refused, nothing said.
        QVERIFY(!model.setData(third, QStringLiteral("Karim; Ali")));
        QCOMPARE(spy.count(), 0);
        QCOMPARE(Cell(model, 2, 0, model.index(1, 0)), QStringLiteral("Karim"));
    }

    void grandmothersAreNamedToo()
    {
        settlement::Settlement s;
        s.NetEstate = "600.00";
        s.Rows.push_back({"TrueGrandmothers", 2, "1/6", "100.00", "50.00", "",
                          {{"True grandmother 1", "1/12", "50.00"}, {"True grandmother 2", "1/12", "50.00"}}});
        SettlementModel model;
        model.setSettlement(s);
        QSignalSpy spy(&model, &SettlementModel::personNameEdited);
        QVERIFY(model.setData(model.index(1, 0, model.index(0, 0)), QStringLiteral("Hafsa")));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), -1);  // five boxes: StorePersonName finds the one
        QCOMPARE(spy.at(0).at(1).toString(), QStringLiteral("TrueGrandmothers"));
        QCOMPARE(spy.at(0).at(2).toInt(), 1);
    }

    // Where a typed name is kept: at the person's place in the box's names,
    // the places before it left unnamed; the grandmothers' persons run through
    // their boxes in box order (mother's mother first, then father's mother).
    void storePersonName_data()
    {
        QTest::addColumn<QString>("heir");
        QTest::addColumn<int>("person");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("third son") << "Sons" << 2 << "Karim" << int(HeirSlot::Sons) << QStringList{"", "", "Karim"};
        QTest::newRow("wife") << "Wives" << 0 << "Amina" << int(HeirSlot::Spouse) << QStringList{"Amina"};
        QTest::newRow("father's mother") << "TrueGrandmothers" << 1 << "Hafsa" << int(HeirSlot::FathersMother)
                                         << QStringList{"Hafsa"};
        QTest::newRow("mother's mother") << "TrueGrandmothers" << 0 << "Zainab" << int(HeirSlot::MothersMother)
                                         << QStringList{"Zainab"};
        QTest::newRow("cleared") << "Daughters" << 1 << "" << int(HeirSlot::Daughters) << QStringList{"Maryam"};
    }
    void storePersonName()
    {
        QFETCH(QString, heir);
        QFETCH(int, person);
        QFETCH(QString, name);
        QFETCH(int, slot);
        QFETCH(QStringList, names);
        testing::FakeDialogs dialogs;
        CaseSession session(dialogs);
        session.Case.Heirs.MothersMother = 1;
        session.Case.Heirs.FathersMother = 1;
        session.Boxes.Names[HeirSlot::Daughters] = {"Maryam", "Aisha"};
        QVERIFY(StorePersonName(session, heir.toStdString(), person, name.toStdString()));
        QStringList stored;
        for (const std::string& n : session.Boxes.Names[slot]) stored << QString::fromStdString(n);
        QCOMPARE(stored, names);
    }

    void storePersonNameRefusesRowsWithoutBoxes()
    {
        testing::FakeDialogs dialogs;
        CaseSession session(dialogs);
        QVERIFY(!StorePersonName(session, "DistantKindred", 0, "Ali"));
        QVERIFY(!StorePersonName(session, "Sons", -1, "Ali"));
    }

    void threeViewsFollowOneSetter()
    {
        SettlementViews views;
        views.resize(900, 700);
        QCOMPARE(views.table()->accessibleName(), QStringLiteral("Who gets what"));
        QCOMPARE(views.chart()->accessibleName(), QStringLiteral("Division chart"));
        QCOMPARE(views.familyTree()->accessibleName(), QStringLiteral("Family tree"));

        views.setSettlement(WifeAndSons());
        QCOMPARE(views.table()->model()->rowCount(), 4);
        QVERIFY(views.table()->isExpanded(views.model()->index(1, 0)));
        // The excluded brother takes nothing and has no slice.
        QCOMPARE(views.chart()->sliceHeirs(), (QStringList{"Wives", "Sons"}));
        QCOMPARE(views.familyTree()->nodes().size(), std::size_t(4));  // the deceased and three rows
        const auto& wifeTree = views.familyTree()->nodes();
        QCOMPARE(wifeTree[1].Generation, 0);  // the wife beside the deceased
        QVERIFY(wifeTree[1].Box.left() > wifeTree[0].Box.right());
        QCOMPARE(wifeTree[2].Generation, 1);  // the sons below
        QVERIFY(wifeTree[2].Box.top() > wifeTree[0].Box.bottom());
        QVERIFY(wifeTree[3].Box.right() < wifeTree[0].Box.left());  // the brother at the side
        QCOMPARE(wifeTree[3].Kind, HeirKind::Excluded);
        QCOMPARE(wifeTree[2].Kind, HeirKind::Residuary);
        QCOMPARE(wifeTree[1].Kind, HeirKind::Sharer);
        QCOMPARE(wifeTree[2].Lines, (QStringList{"Ahmed  7/24", "Bilal  7/24", "Son 3  7/24"}));

        views.setSettlement(HusbandAndParents());
        QCOMPARE(views.table()->model()->rowCount(), 4);
        QCOMPARE(Cell(*views.table()->model(), 0, 4), QStringLiteral("5,00,00,00,000.00"));
        QCOMPARE(views.chart()->sliceHeirs(), (QStringList{"Husband", "Father", "Mother"}));
        const auto& parentsTree = views.familyTree()->nodes();
        QCOMPARE(parentsTree.size(), std::size_t(4));
        QCOMPARE(parentsTree[2].Generation, -1);  // the father above
        QVERIFY(parentsTree[2].Box.bottom() < parentsTree[0].Box.top());

        // The caption language reaches the table and the tree together.
        views.setCaptionLanguage(CaptionLanguage::Arabic);
        QCOMPARE(Cell(*views.model(), 0, 0), QString::fromUtf8("Husband — الزوج"));
        QCOMPARE(views.familyTree()->nodes()[1].Caption, QString::fromUtf8("Husband — الزوج"));

        // The views' own signal carries the edit on.
        views.setSettlement(WifeAndSons());
        QSignalSpy spy(&views, &SettlementViews::personNameEdited);
        views.model()->setData(views.model()->index(0, 0, views.model()->index(1, 0)), QStringLiteral("Yusuf"));
        QCOMPARE(spy.count(), 1);
    }

    // Husband 1/4, two daughters 2/3, mother 1/6 and a full brother: 'Aul to
    // 13/12; the brother is a residuary beside the daughters who is left
    // nothing. The kinds come from the engine's own decisions.
    void kindsFromAnEngineRun()
    {
        std::ifstream file(QStringLiteral(QISMORA_TEST_CASES_DIR "/aul_with_residuaries.ini").toStdString());
        QVERIFY(file.good());
        const CaseFileResult read = ReadCaseFile(file);
        QVERIFY(read.Ok);
        testing::FakeDialogs dialogs;
        CaseSession session(dialogs);
        session.DataFolder = QDir::tempPath().toStdString();
        LoadCaseWindow(session);
        session.Boxes = read.Boxes;
        SwitchGender(session, read.Boxes.GenderIndex);
        ValidateCase(session);
        CreateSaveFullReport(session);
        QVERIFY(session.Reports.FullReportCompleted);
        const settlement::Settlement s = settlement::ComputeSettlement(session);
        const std::vector<HeirKind> kinds = KindsFromSession(session, s);
        QCOMPARE(kinds.size(), s.Rows.size());
        std::map<std::string, HeirKind> byHeir;
        for (std::size_t i = 0; i < kinds.size(); ++i) byHeir[s.Rows[i].Heir] = kinds[i];
        QCOMPARE(byHeir.at("Husband"), HeirKind::Sharer);
        QCOMPARE(byHeir.at("Daughters"), HeirKind::Sharer);
        QCOMPARE(byHeir.at("Mother"), HeirKind::Sharer);
        QCOMPARE(byHeir.at("FullBrothers"), HeirKind::Residuary);
    }

    // With QISMORA_SCREENSHOT_DIR set, the views are saved as pictures, in the
    // light and the dark palette, to be looked at.
    void screenshots()
    {
        const QString folder = qEnvironmentVariable("QISMORA_SCREENSHOT_DIR");
        if (folder.isEmpty()) QSKIP("QISMORA_SCREENSHOT_DIR not set");
        for (bool dark : {false, true}) {
            SettlementViews views;
            if (dark) {
                QPalette p;
                p.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
                p.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
                p.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
                p.setColor(QPalette::AlternateBase, QColor(0x33, 0x33, 0x33));
                p.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
                views.setPalette(p);
            }
            views.resize(1100, 800);
            // A wife 1/8, the mother 1/6 and three sons taking the rest,
            // 17/24, 17/72 each; two grandsons excluded by the sons.
            settlement::Settlement s;
            s.NetEstate = "1000000.00";
            s.Rows.push_back({"Wives", 1, "1/8", "125000.00", "125000.00", "", {{"Amina", "1/8", "125000.00"}}});
            s.Rows.push_back({"Sons", 3, "17/24", "708333.33", "236111.11", "",
                              {{"Ahmed", "17/72", "236111.11"}, {"Bilal", "17/72", "236111.11"},
                               {"Son 3", "17/72", "236111.11"}}});
            s.Rows.push_back({"GrandSons", 2, "0/1", "0.00", "0.00", "excluded by Sons",
                              {{"Grandson 1", "0/1", "0.00"}, {"Grandson 2", "0/1", "0.00"}}});
            s.Rows.push_back({"Mother", 1, "1/6", "166666.67", "166666.67", "", {{"Mother", "1/6", "166666.67"}}});
            views.setSettlement(s);
            views.show();
            QVERIFY(QTest::qWaitForWindowExposed(&views));
            QVERIFY(views.grab().save(folder + (dark ? "/settlement-views-dark.png" : "/settlement-views.png")));
        }
    }
};

QTEST_MAIN(SettlementViewsTest)
#include "settlement_views_test.moc"
