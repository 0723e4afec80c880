// The result document: the PDF read back with pdftotext, printing to a PDF
// printer, the --pdf entry on case files, and the clipboard.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "settlement/settlement.h"
#include "ui/result_document.h"

using namespace qismora;
using namespace qismora::ui;

namespace {

// A wife and three sons on 10,00,000 (worked by hand): the wife 1/8 =
// 1,25,000.00; the sons 7/8 = 8,75,000.00, 7/24 each, the paise of
// 87500000 / 3 = 29166666 rest 2 going to the first two sons.
ResultDocumentContent WifeAndSons()
{
    // Amounts go in as plain decimal strings such as 1000000.00; the checks below expect the
    // document to show them grouped as 10,00,000.00, so the grouping is done by the document code,
    // not by this data.
    ResultDocumentContent c;
    c.Settlement.NetEstate = "1000000.00";
    c.Settlement.Rows.push_back({"Wives", 1, "1/8", "125000.00", "125000.00", "", {{"Amina", "1/8", "125000.00"}}});
    // The group's per-person column says 291666.67, but Karim's own line says 291666.66: 291666.67
    // + 291666.67 + 291666.66 = 875000.00, so the three person amounts add up exactly to the group
    // amount.
    c.Settlement.Rows.push_back(
        {"Sons",
         3,
         "7/8",
         "875000.00",
         "291666.67",
         "",
         {{"Ahmed", "7/24", "291666.67"}, {"Bilal", "7/24", "291666.67"}, {"Karim", "7/24", "291666.66"}}});
    // These two fields come back in the PDF as the header "Estate of the deceased Yusuf" and as
    // "12 December 2026".
    c.DeceasedName = QStringLiteral("Yusuf");
    c.Date = QDate(2026, 12, 12);
    // A report long enough for several pages, with the three step headings.
    QString report = QStringLiteral("HERE IS THE COMPLETE RESULT.\r\n\r\nSTEP - 1 (INPUTS & INDIVIDUAL REPORTS):\r\n");
    // The 120 filler lines are what push the report onto several pages; the PDF test expects
    // exactly "Page 4 of 4", so changing this count or the line wording can change the expected
    // page total.
    for (int i = 0; i < 120; ++i) report += QStringLiteral("Line %1 of the individual reports.\r\n").arg(i);
    // The headings use \r\n line endings and are searched for verbatim in the extracted text,
    // brackets and apostrophe included.
    report += QStringLiteral("STEP - 2 (RESIDUARIES [ASABA'T]):\r\nThe sons take the residue.\r\n");
    report += QStringLiteral("STEP - 3 (AUL/ RADD):\r\nNeither 'Aul nor Radd.\r\n");
    c.ReportText = report;
    return c;
}

// With QISMORA_SCREENSHOT_DIR set, a written PDF is kept there to be looked at.
void Keep(const QString& path)
{
    // Nothing is kept unless the variable is set to a non-empty folder.
    const QString folder = qEnvironmentVariable("QISMORA_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        // The old copy is removed first because QFile::copy fails rather than overwrite an
        // existing file.
        QFile::remove(folder + QLatin1Char('/') + QFileInfo(path).fileName());
        QFile::copy(path, folder + QLatin1Char('/') + QFileInfo(path).fileName());
    }
}

// Runs pdftotext with -layout and "-" as the output, so the text arrives on standard output; a
// timeout after 30 seconds or a non-zero exit gives an empty string, and the callers' contains
// checks then fail.
QString PdfText(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

class ResultDocumentTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // A skip in initTestCase skips every test in the class, including the clipboard test,
        // which does not read any PDF.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
    }

    void pdfHoldsTableChartAndReport()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("result.pdf"));
        QString error;
        // On failure the error text is shown as the failure message; on success it must be left
        // empty.
        QVERIFY2(WriteResultPdf(path, WifeAndSons(), &error), qPrintable(error));
        QVERIFY(error.isEmpty());
        // Only the PDF is left in the folder: the temporary file was renamed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"result.pdf"});
        Keep(path);
        const QString text = PdfText(path);
        for (const char* expected :
             {"Who gets what", "1,25,000.00", "8,75,000.00", "2,91,666.67", "2,91,666.66", "10,00,000.00", "Ahmed",
              "Karim", "7/24", "Division chart", "STEP - 1 (INPUTS & INDIVIDUAL REPORTS):",
              "STEP - 2 (RESIDUARIES [ASABA'T]):", "STEP - 3 (AUL/ RADD):", "Estate of the deceased Yusuf",
              "12 December 2026", "Page 1 of 4", "Page 4 of 4"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        // The table comes before the report.
        QVERIFY(text.indexOf(QStringLiteral("10,00,000.00")) < text.indexOf(QStringLiteral("STEP - 1")));
        // The header is on every page (and the first page names the estate once more).
        QCOMPARE(text.count(QStringLiteral("Estate of the deceased Yusuf")), 4 + 1);
    }

    // The "missing" subfolder is never created, so the write must fail, name that folder in native
    // separators, and leave no file, not even a temporary one, in the parent folder.
    void unwritableFolderNamesItAndLeavesNothing()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("missing"));
        const QString path = folder + QStringLiteral("/result.pdf");
        QString error;
        QVERIFY(!WriteResultPdf(path, WifeAndSons(), &error));
        QVERIFY2(error.contains(QDir::toNativeSeparators(folder)), qPrintable(error));
        QVERIFY(!QFile::exists(path));
        QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    void printsTheSamePages()
    {
        QTemporaryDir dir;
        // A high-resolution PDF printer stands in for a real printer so that the printed pages can
        // be read back with pdftotext.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
        QVERIFY(PrintResultTo(&printer, WifeAndSons()));
        const QString text = PdfText(dir.filePath(QStringLiteral("printed.pdf")));
        QVERIFY(text.contains(QStringLiteral("2,91,666.67")));
        QVERIFY(text.contains(QStringLiteral("STEP - 3 (AUL/ RADD):")));
        // Only the start of the page count is checked here, so the printed page total is not fixed
        // by this test.
        QVERIFY(text.contains(QStringLiteral("Page 1 of")));
    }

    void clipboardHoldsTextAndHtml()
    {
        const ResultDocumentContent c = WifeAndSons();
        // English is the caption language, yet the second line must begin with the English name
        // followed by the Urdu one, so both names are expected in the copied text.
        CopySettlementToClipboard(c.Settlement, CaptionLanguage::English);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        QVERIFY(data->hasText());
        QVERIFY(data->hasHtml());
        // SkipEmptyParts drops blank lines, so the count and indexes below refer to text lines
        // only.
        const QStringList lines = data->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Order: [0] header, [1] Wives, [2] Amina, [3] Sons, [4] Ahmed, [5] Bilal, [6] Karim, [7]
        // total; this is why lines[4] is Ahmed.
        QCOMPARE(lines.size(), 8);  // the header, two rows, their four persons and the total
        QVERIFY(lines[0].startsWith(QStringLiteral("Heir")));
        QVERIFY(lines[1].startsWith(QString::fromUtf8("Wives — بیویاں")));
        QVERIFY(lines[1].endsWith(QStringLiteral("1,25,000.00")));
        QVERIFY(lines[4].startsWith(QStringLiteral("  Ahmed")));
        QVERIFY(lines.last().startsWith(QStringLiteral("Total")));
        QVERIFY(lines.last().endsWith(QStringLiteral("10,00,000.00")));
        const QString html = data->html();
        QVERIFY(html.contains(QStringLiteral("<table")));
        // In the HTML, amount cells are right-aligned and carry the grouped form of the sons'
        // 875000.00.
        QVERIFY(html.contains(QStringLiteral("<td align=\"right\">8,75,000.00</td>")));
        QVERIFY(html.contains(QString::fromUtf8("<span style=\"font-family:'Noto Naskh Arabic'\">بیٹے</span>")));
    }

    // `--pdf`: Husband 1/4, two daughters 2/3, mother 1/6 on 13,000 rise
    // to 13/12 by 'Aul (worked by hand): 3/13, 8/13 and 2/13 of 13,000 are
    // 3,000.00, 8,000.00 and 2,000.00; the full brother is left nothing.
    void pdfOfACaseFile()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("case.pdf"));
        const std::string casePath = QStringLiteral(QISMORA_TEST_CASES_DIR "/aul_with_residuaries.ini").toStdString();
        // A return of 0 means the PDF was written; the case file is found through the
        // QISMORA_TEST_CASES_DIR string literal joined at compile time.
        QCOMPARE(WriteResultPdfForCaseFile(casePath, out.toStdString(), false), 0);
        Keep(out);
        const QString text = PdfText(out);
        for (const char* expected :
             {"3,000.00", "8,000.00", "2,000.00", "13,000.00", "Estate of the deceased Salma",
              "STEP - 1 (INPUTS & INDIVIDUAL REPORTS):", "STEP - 2 (RESIDUARIES [ASABA'T]):", "STEP - 3 (AUL/ RADD):"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    }

    void pdfExitStatuses_data()
    {
        QTest::addColumn<QString>("caseFile");
        QTest::addColumn<int>("status");
        // Distinct exit statuses: 2 when the case is read but rejected by the validation, 1 when
        // the case file cannot be found.
        QTest::newRow("rejected by the validation") << QStringLiteral(QISMORA_TEST_CASES_DIR "/father_two.ini") << 2;
        QTest::newRow("no such case file") << QStringLiteral("/nonexistent/case.ini") << 1;
    }
    void pdfExitStatuses()
    {
        QFETCH(QString, caseFile);
        QFETCH(int, status);
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("case.pdf"));
        QCOMPARE(WriteResultPdfForCaseFile(caseFile.toStdString(), out.toStdString(), false), status);
        // Whichever way the case fails, no output file may be left behind.
        QVERIFY(!QFile::exists(out));
    }
};

// QTEST_MAIN creates the Qt application object that the clipboard and printer calls need, then
// runs every private slot in turn.
QTEST_MAIN(ResultDocumentTest)
#include "result_document_test.moc"
