// The main window's pictures: the copies rendered at build time are
// pixel-identical to a rendering of their SVG now, the main window starts
// without rendering any SVG, and the pictures hidden under the idle picture
// are drawn once it goes.
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "support/fake_dialogs.h"
#include "ui/main_window.h"
#include "ui/pictures.h"

using namespace qismora;
using namespace qismora::ui;
using qismora::testing::FakeDialogs;

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        LoadMainPictures();
    }

    void BuildTimeCopiesEqualARenderingNow_data()
    {
        QTest::addColumn<QString>("copy");
        const QStringList copies = QDir(QStringLiteral(":/prerendered")).entryList();
        // Every start-up picture at ratios 1 and 2, and the program icon.
        QVERIFY(copies.size() >= 19);
        for (const QString& copy : copies) QTest::newRow(qPrintable(copy)) << copy;
    }
    void BuildTimeCopiesEqualARenderingNow()
    {
        QFETCH(QString, copy);
        // kind-drawing-WIDTHxHEIGHT@RATIO.argb, as PrerenderedName() names them.
        const QRegularExpression name(QStringLiteral("^(icon-|banner-)?(.+)-(\\d+)x(\\d+)@(\\d)\\.argb$"));
        const QRegularExpressionMatch parts = name.match(copy);
        QVERIFY(parts.hasMatch());
        const PictureKind kind = parts.captured(1) == QLatin1String("icon-")     ? PictureKind::Icon
                                 : parts.captured(1) == QLatin1String("banner-") ? PictureKind::Banner
                                                                                 : PictureKind::Filled;
        const QString drawing = parts.captured(2) + QStringLiteral(".svg") == QLatin1String(ProgramIconDrawing)
                                    ? QFINDTESTDATA("../../resources/desktop/org.qismora.Qismora.svg")
                                    : QStringLiteral(":/main/%1.svg").arg(parts.captured(2));
        const QSize size(parts.captured(3).toInt(), parts.captured(4).toInt());
        const qreal ratio = parts.captured(5).toInt();
        QCOMPARE(PrerenderedName(kind, drawing, size, ratio), QStringLiteral(":/prerendered/") + copy);

        const QImage now = RenderPicture(kind, drawing, size, ratio).toImage();
        const QImage built = Picture(kind, drawing, size, ratio).toImage();
        QVERIFY(!now.isNull());
        QCOMPARE(built.size(), now.size());
        QCOMPARE(built.devicePixelRatio(), ratio);
        QCOMPARE(built.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 now.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    void TheMainWindowStartsWithoutRenderingAnSvg()
    {
        QTemporaryDir folder;
        FakeDialogs dialogs;
        CaseSession session{dialogs};
        ProgramPaths paths;
        paths.DataFolder = folder.path();
        paths.ResultsFolder = folder.filePath(QStringLiteral("results"));
        paths.DocumentsFolder = folder.filePath(QStringLiteral("docs"));
        const int before = RuntimeRenderCount();
        InhMain window(session, paths);
        window.SetEndProgram([] {});
        window.StartUp();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(RuntimeRenderCount(), before);
        QVERIFY(!ProgramIcon().isNull());

        // Under the idle picture: drawn when it goes, not before.
        auto* idle = window.findChild<QLabel*>(QStringLiteral("IdlePicture"));
        auto* hover = window.findChild<QLabel*>(QStringLiteral("HoverPicture"));
        auto* caseStudy = window.findChild<QPushButton*>(QStringLiteral("Image12"));
        QVERIFY(hover->pixmap().isNull());
        QVERIFY(caseStudy->icon().isNull());
        idle->hide();
        QVERIFY(!hover->pixmap().isNull());
        // The build-time copy (the SVG rendered now, with the window's own
        // text drawn, could differ in a few text pixels by a step or two).
        QCOMPARE(hover->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 PrerenderedImage(PrerenderedName(PictureKind::Filled, QStringLiteral(":/main/hover.svg"),
                                                  hover->size(), window.devicePixelRatioF()),
                                  window.devicePixelRatioF())
                     .convertToFormat(QImage::Format_ARGB32_Premultiplied));
        QVERIFY(!caseStudy->icon().isNull());
    }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
