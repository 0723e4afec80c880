// The program as a user has it in front of them, for the window tests that
// drive the main window and its case window together offscreen: temporary
// folders, a scripted dialogs seam, a fixed clock, the case window open.
#pragma once

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QLineEdit>
#include <QModelIndex>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>
#include <string>

#include "case/session.h"
#include "support/fake_dialogs.h"
#include "ui/case_widgets.h"
#include "ui/case_window.h"
#include "ui/document_library.h"
#include "ui/main_window.h"
#include "ui/settlement_model.h"

namespace qismora::testing {

using namespace qismora::ui;

// Runs `act` on the modal dialog of type T as soon as it is shown.
template <typename T>
void WhenShown(std::function<void(T*)> act, int triesLeft = 300)
{
    QTimer::singleShot(10, [act, triesLeft] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            act(dialog);
        } else if (triesLeft > 0) {
            WhenShown<T>(act, triesLeft - 1);
        }
    });
}

// Replaces the text of a box as a user does: selects it, deletes it, types.
inline void TypeInto(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// The heir row of a settlement table by its distribution name; invalid if
// the table has none.
inline QModelIndex HeirRow(SettlementModel* model, const QString& heir)
{
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->index(r, 0).data(SettlementModel::HeirNameRole).toString() == heir) return model->index(r, 0);
    return {};
}

// The program as it runs: the main window over temporary folders, its case
// window open. The end of the program is only counted.
struct Desk {
    QTemporaryDir dir;
    FakeDialogs dialogs;
    CaseSession session{dialogs, qismora::testing::FixedClock};
    ProgramPaths paths;
    int ends = 0;
    std::unique_ptr<InhMain> main;

    Desk()
    {
        paths.DataFolder = dir.filePath(QStringLiteral("data"));
        paths.ResultsFolder = dir.filePath(QStringLiteral("results"));
        paths.DocumentsFolder = dir.filePath(QStringLiteral("docs"));
        for (const QString& folder : {paths.DataFolder, paths.ResultsFolder, paths.DocumentsFolder})
            QDir().mkpath(folder);
        session.DataFolder = paths.DataFolder.toStdString();
        session.ResultsFolder = paths.ResultsFolder.toStdString();
        main = std::make_unique<InhMain>(session, paths);
        main->SetClock([] { return QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)); });
        main->SetEndProgram([this] { ++ends; });
        main->StartUp();
        main->OpenDocument(CaseWindowIndex);
        QVERIFY(window());
        QVERIFY(QTest::qWaitForWindowExposed(window()));
    }

    CaseStudy* window() const { return main->CaseWindow(); }
    QString path(const QString& name) const { return dir.filePath(name); }
    void type(int slot, const QString& text) { TypeInto(window()->box(slot), text); }
    QString text(int slot) const { return window()->box(slot)->text(); }
    void trigger(const char* name)
    {
        QAction* action = window()->findChild<QAction*>(QString::fromLatin1(name));
        QVERIFY2(action, name);
        action->trigger();
        QCoreApplication::processEvents();
    }
    QString shownTitle() const { return window()->windowHandle()->title(); }
    std::string lastMessage() const { return dialogs.Messages.empty() ? std::string() : dialogs.Messages.back().Text; }
    // Opens a case file as the user does, through the open dialog.
    void open(const QString& file)
    {
        dialogs.OpenChoice = file.toStdString();
        trigger("OpenCase");
    }
};

}  // namespace qismora::testing
