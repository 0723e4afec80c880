/*
 * Turns SVG drawings into pixmaps in three fittings, and writes and reads back the build-time
 * copies of them. Picture looks for a compiled-in copy by its derived resource name at ratios 1
 * and 2, and otherwise calls RenderPicture, which counts each run-time rendering and hands it to
 * the fitting's renderer. PrerenderedData writes the format that PrerenderedImage reads: two
 * 32-bit integers, width and height, then each row's premultiplied ARGB pixels at 4 bytes each.
 * ProgramIcon uses such copies alone.
 */
#include "ui/pictures.h"

#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>
#include <atomic>
#include <cstring>

namespace qismora::ui {

namespace {

// Only RenderPicture raises this count; pictures served from a copy leave it unchanged.
std::atomic<int> runtimeRenders{0};

// The opening words of the Quran, written across the banner.
const QString Basmala = QStringLiteral(u"\u0628\u0650\u0633\u0652\u0645\u0650 \u0627\u0644\u0644\u0651\u064E\u0647\u0650 "
                                       u"\u0627\u0644\u0631\u0651\u064E\u062D\u0652\u0645\u064E\u0670\u0646\u0650 "
                                       u"\u0627\u0644\u0631\u0651\u064E\u062D\u0650\u064A\u0645\u0650");

QPixmap RenderFilled(const QString& svg, QSize size, qreal ratio)
{
    // The device pixel ratio is set before painting, so the painter works in logical units: 100x40
    // at ratio 2 is a 200x80 pixmap drawn into a 100x40 rectangle.
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QSvgRenderer(svg).render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

// As Qt's SVG icon engine draws an icon: the drawing's own proportions
// fitted into the size in device pixels.
QPixmap RenderIcon(const QString& svg, QSize size, qreal ratio)
{
    QSvgRenderer renderer(svg);
    QSize actual = renderer.defaultSize();
    // A drawing without a default size gives a null pixmap.
    if (actual.isEmpty()) return QPixmap();
    // Fitted in device pixels: a 100x50 drawing fitted into 32x32 at ratio 2 becomes 64x32 pixels,
    // which is 32x16 logical.
    actual.scale(size * ratio, Qt::KeepAspectRatio);
    QPixmap pixmap(actual);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

// The calligraphy banner: the ornamental frame with the basmala in an
// Arabic type.
QPixmap RenderBanner(const QString& svg, QSize size, qreal ratio, bool highlighted)
{
    QPixmap pixmap = RenderFilled(svg, size, ratio);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Noto Naskh Arabic"));
    // The type is 11/20 of the banner's height, so 44 px for a height of 80.
    font.setPixelSize(size.height() * 11 / 20);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(highlighted ? QColor(0x0B, 0x3D, 0x1E) : QColor(0x1B, 0x4D, 0x2B));
    QRectF area(QPointF(0, 0), QSizeF(size));
    // Raising only the top edge by 6% of the height moves the centred text up by 3% of it.
    painter.drawText(area.adjusted(0, -size.height() * 0.06, 0, 0), Qt::AlignCenter, Basmala);
    return pixmap;
}

}  // namespace

QByteArray PrerenderedData(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray data;
    const qint32 header[2] = {image.width(), image.height()};
    data.append(reinterpret_cast<const char*>(header), sizeof header);
    for (int y = 0; y < image.height(); ++y)
        data.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
    return data;
}

QImage PrerenderedImage(const QString& name, qreal ratio)
{
    const QResource resource(name);
    if (!resource.isValid()) return QImage();
    // Compressed when compiled in (zstd): unpacking costs less than decoding
    // a PNG, and the program's size and resident memory stay small.
    const QByteArray data = resource.uncompressedData();
    qint32 header[2];
    if (data.size() < qsizetype(sizeof header)) return QImage();
    std::memcpy(header, data.constData(), sizeof header);
    const auto [width, height] = header;
    // The size must match exactly: 3x2 needs 8 + 24 = 32 bytes; any other size, or a side that is
    // not positive, gives a null image.
    if (width <= 0 || height <= 0 || data.size() != qsizetype(sizeof header) + qsizetype(width) * height * 4)
        return QImage();
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), data.constData() + sizeof header + qsizetype(y) * width * 4, width * 4);
    image.setDevicePixelRatio(ratio);
    return image;
}

QPixmap RenderPicture(PictureKind kind, const QString& svg, QSize size, qreal ratio)
{
    ++runtimeRenders;
    switch (kind) {
    case PictureKind::Filled: return RenderFilled(svg, size, ratio);
    case PictureKind::Icon: return RenderIcon(svg, size, ratio);
    // The highlighted colour is chosen when "glow" appears in the SVG path.
    case PictureKind::Banner: return RenderBanner(svg, size, ratio, svg.contains(QLatin1String("glow")));
    }
    return QPixmap();
}

QString PrerenderedName(PictureKind kind, const QString& svg, QSize size, qreal ratio)
{
    static const char* const kinds[] = {"", "icon-", "banner-"};
    return QStringLiteral(":/prerendered/%1%2-%3x%4@%5.argb")
        .arg(QLatin1String(kinds[static_cast<int>(kind)]), QFileInfo(svg).completeBaseName())
        .arg(size.width())
        .arg(size.height())
        .arg(ratio);
}

QPixmap Picture(PictureKind kind, const QString& svg, QSize size, qreal ratio)
{
    // Copies are only looked for at ratios 1 and 2; when none is found, the drawing is rendered.
    if (ratio == 1 || ratio == 2) {
        QImage copy = PrerenderedImage(PrerenderedName(kind, svg, size, ratio), ratio);
        if (!copy.isNull()) return QPixmap::fromImage(std::move(copy), Qt::NoFormatConversion);
    }
    return RenderPicture(kind, svg, size, ratio);
}

QIcon SvgButtonIcon(const QString& svg, QSize iconSize, qreal ratio)
{
    QIcon icon;
    icon.addPixmap(Picture(PictureKind::Icon, svg, iconSize, ratio));
    return icon;
}

QIcon ProgramIcon()
{
    QIcon icon;
    // Sizes without a copy are skipped and nothing is rendered, so the icon holds only the copies
    // found, possibly none.
    for (int side : ProgramIconSizes) {
        QImage copy =
            PrerenderedImage(PrerenderedName(PictureKind::Icon, QLatin1String(ProgramIconDrawing), QSize(side, side), 1), 1);
        if (!copy.isNull()) icon.addPixmap(QPixmap::fromImage(std::move(copy), Qt::NoFormatConversion));
    }
    return icon;
}

int RuntimeRenderCount() { return runtimeRenders; }

}  // namespace qismora::ui
