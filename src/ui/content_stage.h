// The place of the case window's content: the content fills the window's
// room below the toolbar, so that the result panes take the height and the
// width that the input frames leave. Smaller than the content, the stage
// keeps the content's least size, so the scroll area around it scrolls.
#pragma once

#include <QWidget>

namespace qismora::ui {

class ContentStage : public QWidget {
public:
    explicit ContentStage(QWidget* content, QWidget* parent = nullptr);

    // Places the content again (the window's size may have changed).
    void place();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* content_;
};

}  // namespace qismora::ui
