// Ends the program on the first turn of the event loop after a window is on
// the screen (exposed, and so painted), for measuring the start-up. The
// minimal reference program of the speed measurement stops the same way, so
// that both sides are timed to the same point.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWindow>

namespace qismora::ui {

class QuitWhenExposed : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && window->isExposed()) {
            window->removeEventFilter(this);
            QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
        }
        return false;
    }
};

// Watches a window that has been shown; the watcher lives as long as it.
inline void QuitWhenShown(QWindow& window) { window.installEventFilter(new QuitWhenExposed(&window)); }

}  // namespace qismora::ui
