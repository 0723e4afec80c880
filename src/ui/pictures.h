// The drawings of the main window: SVG files rendered to pixmaps.
//
// The pictures the main window shows at start-up are rendered once at build
// time (src/tools/prerender.cpp, by RenderPicture below) into files compiled
// into the program, at device pixel ratios 1 and 2. They hold the pixels as
// the painter leaves them (premultiplied ARGB, after the width and the
// height), compressed, so that loading one is an unpacking, with no image
// decoding. The
// Picture... functions take such a copy when one was made for the same
// drawing, size and ratio, and render the SVG otherwise; the copies are
// pixel-identical to a rendering at run time.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace qismora::ui {

// How a drawing is fitted into its size.
enum class PictureKind {
    Filled,  // stretched over the whole size (the pictures of labels)
    Icon,    // its own proportions kept, as an icon engine draws an SVG
    Banner,  // filled, with the basmala written across it
};

// Renders now, from the SVG.
QPixmap RenderPicture(PictureKind kind, const QString& svg, QSize size, qreal ratio);

// The resource name of the build-time copy: ":/prerendered/<name>".
QString PrerenderedName(PictureKind kind, const QString& svg, QSize size, qreal ratio);

// The build-time copy when there is one, else rendered now.
QPixmap Picture(PictureKind kind, const QString& svg, QSize size, qreal ratio);
inline QPixmap SvgPicture(const QString& svg, QSize size, qreal ratio)
{
    return Picture(PictureKind::Filled, svg, size, ratio);
}
// An icon of one drawing, for a button of this icon size.
QIcon SvgButtonIcon(const QString& svg, QSize iconSize, qreal ratio);

// The program's icon, the launcher's drawing, at the sizes a window icon
// is asked for.
QIcon ProgramIcon();
inline constexpr int ProgramIconSizes[] = {16, 32, 48, 64, 128};
inline constexpr const char* ProgramIconDrawing = "org.qismora.Qismora.svg";

// The contents of a build-time copy, and the image of one (null when there
// is no such copy).
QByteArray PrerenderedData(const QImage& picture);
QImage PrerenderedImage(const QString& name, qreal ratio);

// How many pictures were rendered from their SVG at run time so far.
int RuntimeRenderCount();

}  // namespace qismora::ui
