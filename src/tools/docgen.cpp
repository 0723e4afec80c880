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
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>
#include <cstdio>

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
        document.print(&writer);
    }
    if (!output.commit()) return Fail("cannot write", outputPath);
    return 0;
}
