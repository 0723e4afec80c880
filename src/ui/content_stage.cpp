#include "ui/content_stage.h"

#include <QEvent>

namespace qismora::ui {

ContentStage::ContentStage(QWidget* content, QWidget* parent) : QWidget(parent), content_(content)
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
    // The whole room, maximized or not, and never less than the content needs.
    content_->setGeometry(QRect(QPoint(0, 0), size().expandedTo(minimumSizeHint())));
}

}  // namespace qismora::ui
