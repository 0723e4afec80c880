/*
 * Builds a case's result as one QTextDocument and paints it onto paged devices.
 * BuildResultDocument writes an HTML part (title, net estate, an insolvency note when it applies,
 * the settlement table and the chart picture) and then adds the report as plain blocks after a
 * page break. PaintResultDocument lays that document out on a printer or PDF writer, leaving room
 * on each page for a drawn header and footer, so printing and the PDF share one pagination. The
 * PDF goes through QSaveFile and is only committed when every page was drawn; the clipboard
 * functions offer the settlement table as text and as HTML.
 */
#include "ui/result_document.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMimeData>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QUrl>

#include "settlement/settlement.h"
#include "ui/settlement_model.h"
#include "ui/settlement_view.h"

namespace qismora::ui {

namespace {

// Applies only to the HTML part loaded by setHtml; the report blocks added later use their own
// character formats and repeat the heading green by hand.
const char* const DocumentStyle = R"(
h1 { font-size: 16pt; color: #1b4d2b; }
h2 { font-size: 13pt; color: #1b4d2b; }
th { background-color: #e9f3e6; }
)";

// A name of only blanks counts as missing, so the title then ends after "deceased"; otherwise the
// trimmed name follows it.
QString HeaderTitle(const ResultDocumentContent& c)
{
    return c.DeceasedName.trimmed().isEmpty() ? QStringLiteral("Estate of the deceased")
                                              : QStringLiteral("Estate of the deceased %1").arg(c.DeceasedName.trimmed());
}

QString HeaderDate(const ResultDocumentContent& c)
{
    // English with the India locale gives English month names; an invalid date, such as a default
    // QDate, falls back to today's date.
    return QLocale(QLocale::English, QLocale::India).toString(c.Date.isValid() ? c.Date : QDate::currentDate(),
                                                              QStringLiteral("d MMMM yyyy"));
}

}  // namespace

std::unique_ptr<QTextDocument> BuildResultDocument(const ResultDocumentContent& c)
{
    auto document = std::make_unique<QTextDocument>();
    // The same font object is reused for the report's plain lines, so both parts of the document
    // match.
    QFont font(QStringLiteral("Noto Serif"));
    font.setPointSizeF(10);
    document->setDefaultFont(font);
    document->setDefaultStyleSheet(QString::fromLatin1(DocumentStyle));
    document->setMetaInformation(QTextDocument::DocumentTitle, HeaderTitle(c));

    QString html;
    html += QStringLiteral("<h1>Who gets what</h1>");
    // Only the title is HTML-escaped, because it carries the user's text.
    html += QStringLiteral("<p>%1. Net estate %2.</p>")
                .arg(HeaderTitle(c).toHtmlEscaped(), GroupIndianAmount(c.Settlement.NetEstate));
    if (c.Settlement.Insolvent)
        html += QStringLiteral("<p>The estate is insolvent: the debts exceed it by %1, and nothing is shared out.</p>")
                    .arg(GroupIndianAmount(c.Settlement.Deficit));
    html += SettlementAsHtml(c.Settlement, c.Language);

    // The chart as a picture, about the width of the text on an A4 page.
    const QSize chartSize(600, 340);
    // Registered under the exact URL named by the img tag below; otherwise the tag would find no
    // picture.
    document->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("qismora:division-chart.png")),
                          RenderDivisionChart(c.Settlement, c.Language, chartSize));
    // The width and height attributes match chartSize, so the picture is shown at the size it was
    // rendered.
    html += QStringLiteral("<h2>Division chart</h2><p><img src=\"qismora:division-chart.png\" width=\"600\" "
                           "height=\"340\"></p>");
    document->setHtml(html);

    // The full report follows as it reads on the screen, a paragraph a line;
    // the headings of its steps stand out.
    QString report = c.ReportText;
    // Removing CR turns CR LF line ends into LF, so the split below yields lines with no trailing
    // CR.
    report.remove(QLatin1Char('\r'));
    // A report of only blanks adds nothing, not even the heading or the page break.
    if (!report.trimmed().isEmpty()) {
        QTextCursor cursor(document.get());
        cursor.movePosition(QTextCursor::End);
        QTextBlockFormat pageBreak;
        // The report always starts on a fresh page after the chart.
        pageBreak.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        cursor.insertBlock(pageBreak);
        QTextCharFormat heading;
        heading.setFontPointSize(13);
        heading.setFontWeight(QFont::Bold);
        heading.setForeground(QColor(0x1b, 0x4d, 0x2b));
        cursor.insertText(QStringLiteral("The full report"), heading);
        QTextCharFormat plain;
        plain.setFont(font);
        QTextCharFormat step = plain;
        step.setFontWeight(QFont::Bold);
        QTextBlockFormat line;
        line.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
        // Each line becomes its own block; an empty line gives an empty block, so blank lines
        // between paragraphs are kept.
        for (const QString& text : report.split(QLatin1Char('\n'))) {
            cursor.insertBlock(line);
            QString shown = text;
            shown.replace(QLatin1Char('\t'), QStringLiteral("    "));
            // Only a line that begins exactly with "STEP - " is bold; a leading blank stops the
            // match.
            cursor.insertText(shown, text.startsWith(QLatin1String("STEP - ")) ? step : plain);
        }
    }
    return document;
}

bool PaintResultDocument(const ResultDocumentContent& c, QPagedPaintDevice* device)
{
    std::unique_ptr<QTextDocument> document = BuildResultDocument(c);
    // Laid out in the device's own units, so the fonts measure as they print.
    document->documentLayout()->setPaintDevice(device);
    // Device units per millimetre: at the 300 dpi of the PDF writer this is about 11.81, so the 12
    // mm header is about 142 units.
    const double mm = device->logicalDpiY() / 25.4;
    const QSizeF area(device->width(), device->height());
    const double headerHeight = 12 * mm;
    const double footerHeight = 9 * mm;
    // The text page is the paintable area less the header and footer bands; the document is
    // paginated at this height.
    const QSizeF pageSize(area.width(), area.height() - headerHeight - footerHeight);
    document->setPageSize(pageSize);
    const int pages = document->pageCount();

    QPainter painter;
    if (!painter.begin(device)) return false;
    QFont small(QStringLiteral("Noto Serif"));
    small.setPointSizeF(9);
    const QString title = HeaderTitle(c);
    const QString date = HeaderDate(c);
    for (int page = 0; page < pages; ++page) {
        // Painting begins on the first page, so a new page is requested only from the second one
        // on.
        if (page > 0 && !device->newPage()) return false;
        painter.setFont(small);
        painter.setPen(QColor(0x33, 0x33, 0x33));
        // The header text sits in the top 8 mm, bottom-aligned, with the rule 1 mm below it at 9
        // mm.
        const QRectF header(0, 0, area.width(), headerHeight - 4 * mm);
        painter.drawText(header, Qt::AlignLeft | Qt::AlignBottom, title);
        painter.drawText(header, Qt::AlignRight | Qt::AlignBottom, date);
        painter.drawLine(QPointF(0, headerHeight - 3 * mm), QPointF(area.width(), headerHeight - 3 * mm));

        painter.save();
        // The laid-out document is one tall strip; shifting it up by page times the page height
        // brings this page's slice just under the header. For page index 1 with height H, document
        // y = H lands at y = headerHeight.
        painter.translate(0, headerHeight - page * pageSize.height());
        // The clip is given in document coordinates, after the translation, so only this page's
        // slice is drawn and nothing spills into the header or footer.
        const QRectF clip(0, page * pageSize.height(), pageSize.width(), pageSize.height());
        painter.setClipRect(clip);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = clip;
        // The text is always black, whatever the desktop palette.
        context.palette.setColor(QPalette::Text, Qt::black);
        document->documentLayout()->draw(&painter, context);
        painter.restore();

        painter.setFont(small);
        painter.setPen(QColor(0x33, 0x33, 0x33));
        painter.drawText(QRectF(0, area.height() - footerHeight, area.width(), footerHeight),
                         Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages));
    }
    return painter.end();
}

bool PrintResultTo(QPrinter* printer, const ResultDocumentContent& content)
{
    printer->setDocName(HeaderTitle(content));
    return PaintResultDocument(content, printer);
}

bool PrintResult(QWidget* parent, const ResultDocumentContent& content)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print the result"));
    // A cancelled dialog also gives false, so the caller cannot tell it apart from a failed print.
    if (dialog.exec() != QDialog::Accepted) return false;
    return PrintResultTo(&printer, content);
}

bool WriteResultPdf(const QString& path, const ResultDocumentContent& content, QString* error)
{
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    const auto fail = [&](const QString& why) {
        if (error) *error = QStringLiteral("The PDF could not be written into the folder %1: %2").arg(folder, why);
        return false;
    };
    QSaveFile file(path);
    // Never written in place: a failure must leave nothing half-written.
    file.setDirectWriteFallback(false);
    // Fails for example when the folder cannot be written to; the reason goes into the message
    // that names the folder.
    if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString());
    {
        // The writer lives in its own scope, so it is gone before the file is committed or
        // cancelled.
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // Text, header and footer are all painted inside these 18 mm side margins and 15 mm top
        // and bottom margins.
        writer.setPageMargins(QMarginsF(18, 15, 18, 15), QPageLayout::Millimeter);
        writer.setResolution(300);
        writer.setCreator(QStringLiteral("Qismora"));
        writer.setTitle(HeaderTitle(content));
        if (!PaintResultDocument(content, &writer)) {
            // Drops the temporary file, so the target is left as it was.
            file.cancelWriting();
            return fail(QStringLiteral("the pages could not be drawn"));
        }
    }
    // Commit renames the finished file into place; its error string becomes the reason.
    if (!file.commit()) return fail(file.errorString());
    return true;
}

QMimeData* SettlementMimeData(const settlement::Settlement& settlement, CaptionLanguage language)
{
    // Created without a parent; the caller owns it, and at the clipboard QClipboard takes it over.
    auto* data = new QMimeData;
    data->setText(SettlementAsText(settlement, language));
    // The charset declaration lets programs that paste the HTML read non-ASCII captions correctly.
    data->setHtml(QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>%1</body></html>")
                      .arg(SettlementAsHtml(settlement, language)));
    return data;
}

void CopySettlementToClipboard(const settlement::Settlement& settlement, CaptionLanguage language)
{
    QGuiApplication::clipboard()->setMimeData(SettlementMimeData(settlement, language));
}

}  // namespace qismora::ui
