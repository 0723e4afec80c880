/*
 * Builds a self-deleting PDF window around a QPdfDocument and a QPdfView, with a toolbar for page
 * steps, zoom, fit modes and closing. Load must run before the window is shown: it records the
 * path, rejects a file that is missing, fails to load or has no pages, and sets the title and the
 * page label. PlaceOver then sizes and centres the window. The view's page navigator keeps the
 * "Page n of m" label current through ShowPagePosition.
 */
#include "ui/document_viewer.h"

#include <QAction>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QKeySequence>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QToolBar>
#include <algorithm>

namespace qismora::ui {

DocumentViewer::DocumentViewer(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("DocumentViewer"));
    // Closing deletes the window, which nulls any QPointer held to it, such as the one
    // DocumentShelf keeps.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(820, 900);

    document_ = new QPdfDocument(this);
    view_ = new QPdfView(this);
    view_->setAccessibleName(QStringLiteral("Document pages"));
    view_->setDocument(document_);
    view_->setPageMode(QPdfView::PageMode::MultiPage);
    // Fit to width is the starting zoom; the zoom buttons switch to Custom.
    view_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    view_->setPageSpacing(12);
    setCentralWidget(view_);

    auto* tools = addToolBar(QStringLiteral("Pages"));
    tools->setObjectName(QStringLiteral("ViewerTools"));
    tools->setMovable(false);
    QAction* previous = tools->addAction(QStringLiteral("Previous page"), this, [this] { StepPage(-1); });
    previous->setShortcut(QKeySequence::MoveToPreviousPage);
    QAction* next = tools->addAction(QStringLiteral("Next page"), this, [this] { StepPage(1); });
    next->setShortcut(QKeySequence::MoveToNextPage);
    pagePosition_ = new QLabel(this);
    pagePosition_->setAccessibleName(QStringLiteral("Page position"));
    pagePosition_->setContentsMargins(12, 0, 12, 0);
    tools->addWidget(pagePosition_);
    tools->addSeparator();
    QAction* zoomOut = tools->addAction(QStringLiteral("Zoom out"), this, [this] {
        // Custom mode is set first; otherwise the fit mode would keep overriding the zoom factor.
        view_->setZoomMode(QPdfView::ZoomMode::Custom);
        // Each step divides by 1.2, with 0.25 as the floor. For example, 0.28 / 1.2 is about
        // 0.233, which becomes 0.25.
        view_->setZoomFactor(std::max(0.25, view_->zoomFactor() / 1.2));
    });
    zoomOut->setShortcut(QKeySequence::ZoomOut);
    QAction* zoomIn = tools->addAction(QStringLiteral("Zoom in"), this, [this] {
        view_->setZoomMode(QPdfView::ZoomMode::Custom);
        // Each step multiplies by 1.2, with 6.0 as the ceiling.
        view_->setZoomFactor(std::min(6.0, view_->zoomFactor() * 1.2));
    });
    zoomIn->setShortcut(QKeySequence::ZoomIn);
    tools->addAction(QStringLiteral("Fit width"), this,
                     [this] { view_->setZoomMode(QPdfView::ZoomMode::FitToWidth); });
    tools->addAction(QStringLiteral("Whole page"), this,
                     [this] { view_->setZoomMode(QPdfView::ZoomMode::FitInView); });
    QAction* close = tools->addAction(QStringLiteral("Close"), this, &QWidget::close);
    close->setShortcut(QKeySequence::Close);

    connect(view_->pageNavigator(), &QPdfPageNavigator::currentPageChanged, this,
            &DocumentViewer::ShowPagePosition);
}

void DocumentViewer::PlaceOver(const QWidget* anchor)
{
    // The anchor's screen is used only while the anchor is visible; otherwise the primary screen
    // is used. With no screen at all, the window keeps its size and position.
    const QScreen* screen = anchor && anchor->isVisible() ? anchor->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    // Room for the title bar and the frame the window manager adds.
    const QMargins frame(8, 36, 8, 8);
    // Example: an available area of 1366 x 768 leaves room of 1350 x 724, so the window becomes
    // 820 x 724.
    const QSize room = available.marginsRemoved(frame).size();
    const QSize size(std::min(820, room.width()), std::min(900, room.height()));
    resize(size);
    const QPoint centre = anchor && anchor->isVisible() ? anchor->frameGeometry().center() : available.center();
    // The frame margins are added back, so centring and clamping act on the whole outer window
    // (836 x 768 in the example).
    QRect placed(QPoint(0, 0), size.grownBy(frame));
    placed.moveCenter(centre);
    // Kept inside the available screen.
    placed.moveLeft(std::clamp(placed.left(), available.left(), available.right() - placed.width() + 1));
    placed.moveTop(std::clamp(placed.top(), available.top(), available.bottom() - placed.height() + 1));
    // move() places the frame's top left corner, which matches the frame-inclusive rectangle
    // computed above.
    move(placed.topLeft());  // the frame's top left corner
}

bool DocumentViewer::Load(const QString& path)
{
    // The path is recorded even when loading fails.
    path_ = path;
    // The file check comes first so that load is never attempted on a missing path. A PDF with
    // zero pages is rejected like a damaged one.
    if (!QFileInfo(path).isFile() || document_->load(path) != QPdfDocument::Error::None ||
        document_->pageCount() < 1) {
        // Closing the document leaves the view empty after a failure.
        document_->close();
        return false;
    }
    const QString title = document_->metaData(QPdfDocument::MetaDataField::Title).toString();
    // Without a title in the PDF metadata, the file name is used. For example, RelationsEU.pdf
    // gives "RelationsEU - Qismora".
    setWindowTitle((title.isEmpty() ? QFileInfo(path).completeBaseName() : title) + QStringLiteral(" - Qismora"));
    ShowPagePosition(0);
    return true;
}

void DocumentViewer::StepPage(int step)
{
    QPdfPageNavigator* navigator = view_->pageNavigator();
    // The target page is clamped into range, so stepping back from page 0 stays on 0. The max with
    // 0 keeps the upper bound from going negative for an empty document.
    const int page = std::clamp(navigator->currentPage() + step, 0, std::max(0, document_->pageCount() - 1));
    // Jumps to the top of the page and keeps the current zoom.
    navigator->jump(page, QPointF(), navigator->currentZoom());
}

void DocumentViewer::ShowPagePosition(int page)
{
    // Navigator pages count from 0; the label counts from 1.
    pagePosition_->setText(QStringLiteral("Page %1 of %2").arg(page + 1).arg(document_->pageCount()));
}

}  // namespace qismora::ui
