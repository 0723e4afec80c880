// The place of the case window's content: the content grows wider with the
// window up to a largest width (its height stays what its layout wants); while the window is maximized the content sits in
// the middle, otherwise at the top left. Smaller than the content, the stage
// keeps the content's least size, so the scroll area around it scrolls.
#pragma once

#include <QWidget>

namespace qismora::ui {

class ContentStage : public QWidget {
public:
    ContentStage(QWidget* content, int largestWidth, QWidget* parent = nullptr);

    // Places the content again (the window's state may have changed).
    void place();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* content_;
    int largestWidth_;
};

}  // namespace qismora::ui
