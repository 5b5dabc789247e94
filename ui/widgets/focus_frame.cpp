// SPDX-License-Identifier: GPL-3.0-or-later
#include "focus_frame.h"

#include <QEvent>
#include <QFocusFrame>
#include <QPointer>
#include <QWidget>

namespace oathmark::ui {
namespace {

// Puts the toolkit's focus frame (a ring just outside the widget, drawn above its neighbours
// and transparent to the mouse) around the widget it watches while that widget has the focus.
class TFocusFrameKeeper final : public QObject {
public:
    explicit TFocusFrameKeeper(QWidget *watched)
        : QObject(watched)
        , watched_(watched)
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (object == watched_ && event->type() == QEvent::FocusIn) {
            if (!frame_) {
                frame_ = new QFocusFrame(watched_);
                QPalette ring = frame_->palette();
                ring.setColor(QPalette::WindowText, watched_->palette().color(QPalette::Active, QPalette::Highlight));
                frame_->setPalette(ring);
            }
            frame_->setWidget(watched_);
        } else if (object == watched_ && event->type() == QEvent::FocusOut && frame_) {
            frame_->setWidget(nullptr);
        }
        return false;
    }

private:
    QWidget *watched_;
    QPointer<QFocusFrame> frame_;
};

} // namespace

void ShowFocusFrame(QWidget *widget)
{
    new TFocusFrameKeeper(widget);
}

} // namespace oathmark::ui
