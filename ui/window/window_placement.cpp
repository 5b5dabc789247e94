// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace oathmark::ui {
namespace {

// Along one axis: the wanted start, moved back just enough to end inside [low, high), and
// never before low.
int Fitted(int wanted, int size, int low, int high)
{
    return std::max(low, std::min(wanted, high - size));
}

// Moves the window's frame to wanted, fitted to the available area of the screen there.
void PlaceWindow(QWidget *window, const QPoint &wanted)
{
    QScreen *screen = QGuiApplication::screenAt(wanted);
    if (!screen)
        screen = window->screen();
    const QRect frame = window->frameGeometry();
    const QPoint placed = FittedWindowPosition(screen->availableGeometry(), frame.size(), wanted);
    if (placed != frame.topLeft())
        window->move(placed);
}

class TWindowPlacer final : public QObject {
public:
    TWindowPlacer(QWidget *window, const QPoint &wanted)
        : QObject(window)
        , window_(window)
        , wanted_(wanted)
    {
        window->move(wanted);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != window_)
            return false;
        if (!shown_ && event->type() == QEvent::Show && !event->spontaneous()) {
            shown_ = true;
            PlaceWindow(window_, wanted_);
        } else if (shown_ && event->spontaneous()) {
            // Framed, or activated (the desktop is done with it, with a frame or without): the
            // last look.
            const bool framed = window_->frameGeometry().size() != window_->size();
            if (framed)
                PlaceWindow(window_, window_->frameGeometry().topLeft());
            if (framed || event->type() == QEvent::WindowActivate)
                Done();
        }
        return false;
    }

private:
    void Done()
    {
        window_->removeEventFilter(this);
        deleteLater();
    }

    QWidget *window_;
    QPoint wanted_;
    bool shown_ = false;
};

} // namespace

QPoint FittedWindowPosition(const QRect &available, const QSize &frame, const QPoint &wanted)
{
    return {Fitted(wanted.x(), frame.width(), available.left(), available.left() + available.width()),
            Fitted(wanted.y(), frame.height(), available.top(), available.top() + available.height())};
}

void OpenOnScreen(QWidget *window, const QPoint &wanted)
{
    new TWindowPlacer(window, wanted);
}

} // namespace oathmark::ui
