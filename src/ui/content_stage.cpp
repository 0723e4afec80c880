#include "ui/content_stage.h"

#include <QEvent>

#include <algorithm>

namespace qismora::ui {

ContentStage::ContentStage(QWidget* content, int largestWidth, QWidget* parent)
    : QWidget(parent), content_(content), largestWidth_(largestWidth)
{
    content_->setParent(this);
    content_->installEventFilter(this);
    place();
}

QSize ContentStage::sizeHint() const { return content_->sizeHint(); }

QSize ContentStage::minimumSizeHint() const
{
    return content_->minimumSizeHint().expandedTo(content_->minimumSize());
}

void ContentStage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
}

bool ContentStage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == content_ && event->type() == QEvent::LayoutRequest) {
        updateGeometry();  // the scroll area learns the new least size
        place();
    }
    return QWidget::eventFilter(watched, event);
}

void ContentStage::place()
{
    // Wider with the window, up to the largest width; no taller than it wants.
    const QSize largest(largestWidth_, content_->sizeHint().height());
    const QSize size = this->size().boundedTo(largest).expandedTo(minimumSizeHint());
    QPoint at(0, 0);
    if (window()->windowState() & Qt::WindowMaximized) at = QPoint(std::max(0, (width() - size.width()) / 2), std::max(0, (height() - size.height()) / 2));
    content_->setGeometry(QRect(at, size));
}

}  // namespace qismora::ui
