// Small widgets of the case window: labels and pictures that answer a click
// or a double-click (and offer that answer to assistive technology), the
// input box that toggles on a double-click, the picture button with a hover
// picture, and the animated picture with its timer.
#pragma once

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

#include <array>

namespace qismora::ui {

// Makes the case window's pictures available (once is enough).
void LoadCasePictures();

// A picture from the program's resources, drawn at the given size for the
// widget's screen.
QPixmap PicturePixmap(const QString& resource, QSize size, const QWidget* widget);

// A label or picture that does something on a click or on a double-click.
// Assistive technology sees it as a button whose press action does the same.
class ActiveLabel : public QLabel {
    Q_OBJECT
public:
    enum class Trigger { Click, DoubleClick };

    explicit ActiveLabel(const QString& text, Trigger trigger = Trigger::DoubleClick, QWidget* parent = nullptr);

    Trigger trigger() const { return trigger_; }
    // What the label's trigger does: clicked() or doubleClicked().
    void activate();

signals:
    void pressed();
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    Trigger trigger_;
    bool pressedInside_ = false;
};

// An input box of the case window; a double-click toggles it (the window
// decides what that means).
class CaseBox : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// A picture button that shows a highlighted picture while the mouse is over it.
class HoverButton : public QToolButton {
    Q_OBJECT
public:
    HoverButton(const QString& normalPicture, const QString& hoverPicture, QWidget* parent = nullptr);

    void showNormalPicture();
    bool showsHoverPicture() const { return hovered_; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QIcon normal_, hover_;
    bool hovered_ = false;
};

// A decorative picture over its highlighted copy: the mouse over it hides the
// top copy, leaving it shows the top copy again.
class HoverPicture : public QLabel {
    Q_OBJECT
public:
    HoverPicture(const QString& normalPicture, const QString& hoverPicture, QSize size, QWidget* parent = nullptr);

    void showTopCopy();
    bool topCopyShown() const { return !hovered_; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void draw();
    QString normal_, hover_;
    QSize size_;
    bool hovered_ = false;
};

// Three pictures on top of each other; every tick of the timer shows the
// next one alone, in the order 2, 1, 0, 2, ...; a click on a picture stops
// the timer or, when stopped, starts it again.
class AnimatedPicture : public QWidget {
    Q_OBJECT
public:
    static constexpr int IntervalMs = 1000;

    explicit AnimatedPicture(QWidget* parent = nullptr);

    QTimer* timer() { return &timer_; }
    ActiveLabel* picture(int index) { return pictures_[index]; }
    void tick();
    void toggleTimer();

private:
    std::array<ActiveLabel*, 3> pictures_{};
    int shown_ = 2;  // at the start all three show; the top one counts as shown
    QTimer timer_;
};

// The label and the input box of a slot of the case window (objects
// "Label1_<slot>" and "Text1_<slot>"); the box is named by the label's caption
// for assistive technology.
ActiveLabel* MakeSlotLabel(int slot, const QString& caption, QWidget* parent);
CaseBox* MakeSlotBox(int slot, const QString& caption, QWidget* parent);
// A caption in a second script, in its own font.
QLabel* MakeScriptCaption(const QString& text, const QFont& font, const QString& objectName, QWidget* parent);

}  // namespace qismora::ui
