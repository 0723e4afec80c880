// Renders one HTML document of the program's reference library to PDF:
//     qismora_docgen SOURCE.html OUTPUT.pdf
// The text is laid out by Qt with the Noto fonts, so Arabic and Urdu are
// shaped as they should be; pictures referred to by the source are looked
// up beside it. The PDF is written to a temporary file and renamed, so a
// failed run never leaves half a document.
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QScreen>
#include <QSaveFile>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextTable>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

const char* const DefaultStyle = R"(
body { font-family: 'Noto Serif'; font-size: 11pt; color: #1f1f1f; }
h1 { font-family: 'Noto Serif'; font-size: 20pt; color: #1b4d2b; }
h2 { font-family: 'Noto Serif'; font-size: 15pt; color: #1b4d2b; }
h3 { font-family: 'Noto Serif'; font-size: 12.5pt; color: #7a5a12; }
table { border-collapse: collapse; }
th { background-color: #e9f3e6; }
.arabic { font-family: 'Noto Naskh Arabic'; font-size: 15pt; }
.urdu { font-family: 'Noto Naskh Arabic'; font-size: 13pt; }
)";

// The tables of the document in order.
std::vector<QTextTable*> Tables(QTextDocument& document)
{
    std::vector<QTextTable*> tables;
    std::vector<QTextFrame*> frames = {document.rootFrame()};
    while (!frames.empty()) {
        QTextFrame* frame = frames.back();
        frames.pop_back();
        if (auto* table = qobject_cast<QTextTable*>(frame)) tables.push_back(table);
        const QList<QTextFrame*> children = frame->childFrames();
        for (auto it = children.rbegin(); it != children.rend(); ++it) frames.push_back(*it);
    }
    std::sort(tables.begin(), tables.end(),
              [](const QTextTable* a, const QTextTable* b) { return a->firstPosition() < b->firstPosition(); });
    return tables;
}

// A table that would run over a page break but fits on one page starts on
// a new page. The pages are laid out as QTextDocument::print lays them out
// (a copy of the document on the printer's page with 2 cm margins); each
// round moves the first such table, which moves everything after it.
void KeepTablesOnOnePage(QTextDocument& document, QPdfWriter& writer)
{
    // The resolution print() takes the document's lengths in.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal sourceDpiX = screen ? screen->logicalDotsPerInchX() : 96;
    const qreal sourceDpiY = screen ? screen->logicalDotsPerInchY() : 96;
    const qreal toDevice = writer.logicalDpiY() / sourceDpiY;
    for (int round = 0; round < 200; ++round) {
        std::unique_ptr<QTextDocument> pages(document.clone());
        pages->documentLayout()->setPaintDevice(&writer);
        QTextFrameFormat root = pages->rootFrame()->frameFormat();
        root.setLeftMargin(int((2 / 2.54) * sourceDpiX));
        root.setRightMargin(int((2 / 2.54) * sourceDpiX));
        root.setTopMargin(int((2 / 2.54) * sourceDpiY));
        root.setBottomMargin(int((2 / 2.54) * sourceDpiY));
        pages->rootFrame()->setFrameFormat(root);
        const QSizeF page(writer.width(), writer.height());
        pages->setPageSize(page);

        const std::vector<QTextTable*> laid = Tables(*pages);
        const std::vector<QTextTable*> tables = Tables(document);
        if (laid.size() != tables.size()) return;
        bool moved = false;
        for (std::size_t i = 0; i < laid.size() && !moved; ++i) {
            const QRectF box = pages->documentLayout()->frameBoundingRect(laid[i]);
            const int first = int(box.top() / page.height());
            const int last = int((box.bottom() - 1) / page.height());
            const qreal room = page.height() - (root.topMargin() + root.bottomMargin()) * toDevice;
            QTextTableFormat format = tables[i]->format();
            if (first == last || box.height() > room || format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                continue;
            format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
            tables[i]->setFormat(format);
            moved = true;
        }
        if (!moved) return;
    }
}

int Fail(const char* what, const QString& path)
{
    std::fprintf(stderr, "qismora_docgen: %s: %s\n", what, qPrintable(path));
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: qismora_docgen SOURCE.html OUTPUT.pdf\n");
        return 2;
    }
    const QString sourcePath = args[1];
    const QString outputPath = args[2];

    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly)) return Fail("cannot read", sourcePath);
    const QString html = QString::fromUtf8(source.readAll());
    source.close();

    // Pictures are found beside the source, whatever the working folder.
    const QUrl sourceUrl = QUrl::fromLocalFile(QFileInfo(sourcePath).absoluteFilePath());
    QTextDocument document;
    document.setMetaInformation(QTextDocument::DocumentUrl, sourceUrl.toString());
    document.setBaseUrl(sourceUrl.adjusted(QUrl::RemoveFilename));
    QFont font(QStringLiteral("Noto Serif"));
    font.setPointSizeF(11);
    document.setDefaultFont(font);
    document.setDefaultStyleSheet(QString::fromLatin1(DefaultStyle));
    document.setHtml(html);

    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (!format.isImageFormat()) continue;
            const QString name = format.toImageFormat().name();
            if (!document.resource(QTextDocument::ImageResource, QUrl(name)).isValid())
                return Fail("missing picture", name);
        }
    }

    QSaveFile output(outputPath);
    if (!output.open(QIODevice::WriteOnly)) return Fail("cannot write", outputPath);
    {
        QPdfWriter writer(&output);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
        writer.setResolution(300);
        writer.setCreator(QStringLiteral("Qismora"));
        QString title = document.metaInformation(QTextDocument::DocumentTitle);
        if (title.isEmpty()) title = QFileInfo(outputPath).completeBaseName();
        writer.setTitle(title);
        KeepTablesOnOnePage(document, writer);
        document.print(&writer);
    }
    if (!output.commit()) return Fail("cannot write", outputPath);
    return 0;
}
