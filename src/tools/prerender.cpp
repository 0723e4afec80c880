// Renders the main window's start-up pictures at build time into files
// that are compiled into the program (ui/pictures.h), with the very
// functions the program would render them with at run time.
//   qismora_prerender OUTDIR KIND:SVG:WIDTHxHEIGHT:RATIO...
// KIND is filled, icon or banner; SVG a resource (":/main/idle.svg") or a
// file. Each picture is written to OUTDIR under its PrerenderedName().
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QStringList>
#include <cstdio>

#include "ui/pictures.h"

using qismora::ui::PictureKind;

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: qismora_prerender OUTDIR KIND:SVG:WIDTHxHEIGHT:RATIO...\n");
        return 1;
    }
    const QDir out(arguments[1]);
    for (const QString& job : arguments.mid(2)) {
        // The SVG may itself hold a colon (":/main/..."): split from both ends.
        const QString kindName = job.section(QLatin1Char(':'), 0, 0);
        const QString svg = job.section(QLatin1Char(':'), 1, -3);
        const QStringList size = job.section(QLatin1Char(':'), -2, -2).split(QLatin1Char('x'));
        const qreal ratio = job.section(QLatin1Char(':'), -1).toDouble();
        const PictureKind kind = kindName == QLatin1String("icon")     ? PictureKind::Icon
                                 : kindName == QLatin1String("banner") ? PictureKind::Banner
                                                                       : PictureKind::Filled;
        const QSize pictureSize(size.value(0).toInt(), size.value(1).toInt());
        const QImage image = RenderPicture(kind, svg, pictureSize, ratio).toImage();
        const QString name = QFileInfo(PrerenderedName(kind, svg, pictureSize, ratio)).fileName();
        QFile file(out.filePath(name));
        if (image.isNull() || !file.open(QIODevice::WriteOnly) ||
            file.write(qismora::ui::PrerenderedData(image)) < 0 || !file.flush()) {
            std::fprintf(stderr, "qismora_prerender: %s could not be rendered to %s\n", qPrintable(job),
                         qPrintable(out.filePath(name)));
            return 1;
        }
    }
    return 0;
}
