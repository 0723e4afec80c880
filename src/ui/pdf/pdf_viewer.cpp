// The document viewer of the documents module (ui/document_viewer.h): a
// Qt Pdf page view in a window.
#include <QAction>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QToolBar>
#include <algorithm>

#include "ui/document_viewer.h"

namespace qismora::ui {

namespace {

// A main window showing one PDF as a column of pages fitted to the width, with a toolbar for
// paging, zoom and closing; the pages mean nothing until Load succeeds.
class PdfDocumentViewer final : public DocumentViewer {
public:
    PdfDocumentViewer();

    bool Load(const QString& path) override;
    int PageCount() const override { return document_->pageCount(); }

private:
    void StepPage(int step);
    void ShowPagePosition(int page);

    QPdfDocument* document_ = nullptr;
    QPdfView* view_ = nullptr;
    QLabel* pagePosition_ = nullptr;
};

PdfDocumentViewer::PdfDocumentViewer()
{
    setObjectName(QStringLiteral("DocumentViewer"));
    // The window deletes itself when it is closed, whether by the Close action or by the window's
    // own close button.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(820, 900);

    document_ = new QPdfDocument(this);
    view_ = new QPdfView(this);
    view_->setAccessibleName(QStringLiteral("Document pages"));
    view_->setDocument(document_);
    view_->setPageMode(QPdfView::PageMode::MultiPage);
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
    // Switching to Custom first lets the factor take effect over a fit mode; each step divides by
    // 1.2 and never goes below 0.25, so 1.0 becomes about 0.83.
    QAction* zoomOut = tools->addAction(QStringLiteral("Zoom out"), this, [this] {
        view_->setZoomMode(QPdfView::ZoomMode::Custom);
        view_->setZoomFactor(std::max(0.25, view_->zoomFactor() / 1.2));
    });
    zoomOut->setShortcut(QKeySequence::ZoomOut);
    // Multiplies by 1.2 up to 6.0, so 5.5 gives 6.0 rather than 6.6.
    QAction* zoomIn = tools->addAction(QStringLiteral("Zoom in"), this, [this] {
        view_->setZoomMode(QPdfView::ZoomMode::Custom);
        view_->setZoomFactor(std::min(6.0, view_->zoomFactor() * 1.2));
    });
    zoomIn->setShortcut(QKeySequence::ZoomIn);
    tools->addAction(QStringLiteral("Fit width"), this,
                     [this] { view_->setZoomMode(QPdfView::ZoomMode::FitToWidth); });
    tools->addAction(QStringLiteral("Whole page"), this,
                     [this] { view_->setZoomMode(QPdfView::ZoomMode::FitInView); });
    QAction* close = tools->addAction(QStringLiteral("Close"), this, &QWidget::close);
    close->setShortcut(QKeySequence::Close);

    // Keeps the page label in step with scrolling as well as with the toolbar's paging.
    connect(view_->pageNavigator(), &QPdfPageNavigator::currentPageChanged, this,
            &PdfDocumentViewer::ShowPagePosition);
}

bool PdfDocumentViewer::Load(const QString& path)
{
    // The path is recorded before the checks, so it stays set even when loading fails.
    path_ = path;
    // Fails for anything but an existing regular file, for a load error and for a document without
    // pages; the document is closed then, so no half-loaded pages stay in view.
    if (!QFileInfo(path).isFile() || document_->load(path) != QPdfDocument::Error::None ||
        document_->pageCount() < 1) {
        document_->close();
        return false;
    }
    const QString title = document_->metaData(QPdfDocument::MetaDataField::Title).toString();
    // Uses the PDF's metadata title, else the file name without its last extension:
    // "manual.v2.pdf" gives "manual.v2 - Qismora".
    setWindowTitle((title.isEmpty() ? QFileInfo(path).completeBaseName() : title) + QStringLiteral(" - Qismora"));
    ShowPagePosition(0);
    return true;
}

void PdfDocumentViewer::StepPage(int step)
{
    QPdfPageNavigator* navigator = view_->pageNavigator();
    // Clamped to the valid pages: with 5 pages and index 4 showing, a step of +1 stays at 4; the
    // upper bound stays 0 for an empty document.
    const int page = std::clamp(navigator->currentPage() + step, 0, std::max(0, document_->pageCount() - 1));
    // Keeps the current zoom while jumping.
    navigator->jump(page, QPointF(), navigator->currentZoom());
}

void PdfDocumentViewer::ShowPagePosition(int page)
{
    // Pages arrive numbered from 0, so page 0 of 12 reads "Page 1 of 12".
    pagePosition_->setText(QStringLiteral("Page %1 of %2").arg(page + 1).arg(document_->pageCount()));
}

}  // namespace

}  // namespace qismora::ui

// Exported under this plain C name, this returns a viewer made without a parent.
extern "C" __attribute__((visibility("default"))) qismora::ui::DocumentViewer* QismoraCreateDocumentViewer()
{
    return new qismora::ui::PdfDocumentViewer;
}
