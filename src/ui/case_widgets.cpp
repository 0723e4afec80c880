/*
 * Supplies the case window's small interactive widgets and the helpers that load and draw its
 * pictures. Picture loading is guarded so the resource is registered on first use, before any icon
 * or pixmap is read from it. ActiveLabel turns left-button presses, releases and double-clicks
 * into signals. Through an accessibility factory installed when the first label is built,
 * assistive technology can run the same action. HoverButton and HoverPicture switch between two
 * pictures on enter and leave, and AnimatedPicture stacks three Click labels and cycles them on a
 * timer.
 */
#include "ui/case_widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEnterEvent>
#include <QGridLayout>
#include <QMouseEvent>

// The pictures live in a static library, so their resource is registered by hand.
static void RegisterCasePictures() { Q_INIT_RESOURCE(case_window); }

namespace qismora::ui {

void LoadCasePictures()
{
    // A function-local static is initialised once and thread-safely, so the comma expression runs
    // the registration on the first call only; every later call only reads the flag.
    static const bool registered = (RegisterCasePictures(), true);
    (void)registered;
}

QPixmap PicturePixmap(const QString& resource, QSize size, const QWidget* widget)
{
    LoadCasePictures();
    // Without a widget the pixmap is drawn at ratio 1.0; with one it uses that widget's screen
    // ratio, so a 40x40 request on a 2.0 screen yields 80x80 device pixels.
    const qreal ratio = widget ? widget->devicePixelRatioF() : 1.0;
    return QIcon(resource).pixmap(size, ratio);
}

namespace {

// Assistive technology sees an active label as a button named by its
// caption (or its accessible name) whose press action does what the mouse does.
class ActiveLabelAccessible : public QAccessibleWidget {
public:
    explicit ActiveLabelAccessible(ActiveLabel* label) : QAccessibleWidget(label, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override
    {
        // Only the Name text is replaced. An accessible name set on the widget wins, and otherwise
        // the label's visible text is used; every other kind comes from the base.
        if (kind == QAccessible::Name) {
            const QString name = widget()->accessibleName();
            return name.isEmpty() ? label()->text() : name;
        }
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override
    {
        // The press action is listed first, ahead of whatever actions the base offers.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        // Pressing calls activate(), so a Click label emits clicked() and a DoubleClick label
        // emits doubleClicked(), just as its mouse trigger would.
        if (action == pressAction())
            label()->activate();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    // The cast holds because the factory below builds this interface only for ActiveLabel objects.
    ActiveLabel* label() const { return static_cast<ActiveLabel*>(widget()); }
};

QAccessibleInterface* ActiveLabelFactory(const QString& className, QObject* object)
{
    // Qt asks each installed factory with the object's class name; returning null for anything
    // else lets other factories and the defaults answer.
    if (className == QLatin1String(ActiveLabel::staticMetaObject.className()) && object && object->isWidgetType())
        return new ActiveLabelAccessible(static_cast<ActiveLabel*>(object));
    return nullptr;
}

}  // namespace

ActiveLabel::ActiveLabel(const QString& text, Trigger trigger, QWidget* parent) : QLabel(text, parent), trigger_(trigger)
{
    // The factory is installed with the first label constructed and is never added again by later
    // labels.
    static const bool installed = (QAccessible::installFactory(ActiveLabelFactory), true);
    (void)installed;
}

void ActiveLabel::activate()
{
    if (trigger_ == Trigger::Click)
        emit clicked();
    else
        emit doubleClicked();
}

void ActiveLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // The press is recorded here so the release can tell a click from a drag that began
        // elsewhere.
        pressedInside_ = true;
        emit pressed();
    }
    QLabel::mousePressEvent(event);
}

void ActiveLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A click needs a recorded left press plus a left release inside the label's rectangle.
    // Pressing inside and releasing outside emits nothing.
    const bool click = pressedInside_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // The flag is cleared on every release, whatever the button, so the next press starts fresh.
    pressedInside_ = false;
    QLabel::mouseReleaseEvent(event);
    // The signal comes last, after the base has finished its own release handling.
    if (click) emit clicked();
}

void ActiveLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Because the flag is set, the release that follows a left double-click also passes the
        // click test and emits clicked().
        pressedInside_ = true;
        emit doubleClicked();
        // Left double-clicks stop here, and the base sees only other buttons.
        return;
    }
    QLabel::mouseDoubleClickEvent(event);
}

void CaseBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base runs first, so the line edit's own double-click handling is done before listeners
    // react to the signal.
    QLineEdit::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) emit doubleClicked();
}

// The comma expression in normal_'s initialiser loads the pictures before the first QIcon is built
// from a resource path, because members are initialised before the body runs.
HoverButton::HoverButton(const QString& normalPicture, const QString& hoverPicture, QWidget* parent)
    : QToolButton(parent), normal_((LoadCasePictures(), normalPicture)), hover_(hoverPicture)
{
    setAutoRaise(true);
    setIcon(normal_);
}

void HoverButton::showNormalPicture()
{
    // Both the flag and the icon are reset, so this can also be called from outside to restore the
    // button without a leave event.
    hovered_ = false;
    setIcon(normal_);
}

void HoverButton::enterEvent(QEnterEvent* event)
{
    hovered_ = true;
    setIcon(hover_);
    QToolButton::enterEvent(event);
}

void HoverButton::leaveEvent(QEvent* event)
{
    showNormalPicture();
    QToolButton::leaveEvent(event);
}

HoverPicture::HoverPicture(const QString& normalPicture, const QString& hoverPicture, QSize size, QWidget* parent)
    : QLabel(parent), normal_(normalPicture), hover_(hoverPicture), size_(size)
{
    // The fixed size keeps the label at the picture's logical size, so switching pictures never
    // shifts the layout.
    setFixedSize(size);
    draw();
}

void HoverPicture::showTopCopy()
{
    hovered_ = false;
    draw();
}

void HoverPicture::enterEvent(QEnterEvent* event)
{
    hovered_ = true;
    draw();
    QLabel::enterEvent(event);
}

void HoverPicture::leaveEvent(QEvent* event)
{
    showTopCopy();
    QLabel::leaveEvent(event);
}

void HoverPicture::showEvent(QShowEvent* event)
{
    draw();  // now drawn for the screen the picture is on
    QLabel::showEvent(event);
}

// The picture is redrawn from the resource each time, chosen by hovered_, at size_ and at this
// widget's current ratio.
void HoverPicture::draw() { setPixmap(PicturePixmap(hovered_ ? hover_ : normal_, size_, this)); }

ActiveLabel* MakeSlotLabel(int slot, const QString& caption, QWidget* parent)
{
    auto* label = new ActiveLabel(caption, ActiveLabel::Trigger::DoubleClick, parent);
    // The slot number ends the name; for example, slot 3 gives "Label1_3".
    label->setObjectName(QStringLiteral("Label1_%1").arg(slot));
    return label;
}

CaseBox* MakeSlotBox(int slot, const QString& caption, QWidget* parent)
{
    auto* box = new CaseBox(parent);
    box->setObjectName(QStringLiteral("Text1_%1").arg(slot));
    // The caption becomes the box's accessible name, so assistive technology reads it for the box.
    box->setAccessibleName(caption);
    return box;
}

QLabel* MakeScriptCaption(const QString& text, const QFont& font, const QString& objectName, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setFont(font);
    // Beside its box, whatever the direction of the script.
    label->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
    // Naskh strokes reach beyond the advance of their letters;
    // the margin keeps them inside the label.
    const int pad = QFontMetrics(font).height() / 4;
    // The padding is a quarter of the font's line height on the left and on the right, so a 16 px
    // height gives 4 px on each side.
    label->setContentsMargins(pad, 0, pad, 0);
    return label;
}

AnimatedPicture::AnimatedPicture(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    const QSize size(40, 40);
    for (int i = 0; i < 3; ++i) {
        // The Click trigger means a single left click, or the accessible press, toggles the timer.
        auto* picture = new ActiveLabel(QString(), ActiveLabel::Trigger::Click, this);
        picture->setObjectName(QStringLiteral("Image42_%1").arg(i));
        picture->setPixmap(PicturePixmap(QStringLiteral(":/case/animation-%1.svg").arg(i), size, this));
        picture->setFixedSize(size);
        picture->setAccessibleName(QStringLiteral("Animation"));
        picture->setToolTip(QStringLiteral("Click to stop or start the animation"));
        // All three pictures share cell (0,0) and overlap, so the visibility that tick() sets
        // decides which one is seen.
        layout->addWidget(picture, 0, 0);
        connect(picture, &ActiveLabel::clicked, this, &AnimatedPicture::toggleTimer);
        pictures_[i] = picture;
    }
    timer_.setObjectName(QStringLiteral("Timer1"));
    connect(&timer_, &QTimer::timeout, this, &AnimatedPicture::tick);
    // The timer starts at once, with one tick every IntervalMs (1000 ms).
    timer_.start(IntervalMs);
}

void AnimatedPicture::tick()
{
    // Adding 2 modulo 3 steps one place backwards: 2+2=4 gives 1, 1+2=3 gives 0, and 0+2=2 gives
    // 2.
    shown_ = (shown_ + 2) % 3;  // 2 -> 1 -> 0 -> 2
    // After any tick exactly one picture is visible.
    for (int i = 0; i < 3; ++i) pictures_[i]->setVisible(i == shown_);
}

void AnimatedPicture::toggleTimer()
{
    // Stopping also sets the interval to 0. Restarting passes IntervalMs explicitly, which puts
    // the interval back to 1000 ms.
    if (timer_.isActive()) {
        timer_.stop();
        timer_.setInterval(0);
    } else {
        timer_.start(IntervalMs);
    }
}

}  // namespace qismora::ui
