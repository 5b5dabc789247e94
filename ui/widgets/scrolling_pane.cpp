// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrolling_pane.h"

#include <QEvent>
#include <QScrollArea>
#include <QWidget>

namespace oathmark::ui {
namespace {

// Scrolls each control of the pane into sight as it takes the focus, and the one with the focus
// back into sight when the pane is laid out anew (a zoom, a new state).
class TFocusInSight final : public QObject {
public:
    TFocusInSight(QScrollArea *area, QWidget *pane) : QObject(area), area_(area), pane_(pane)
    {
        pane->installEventFilter(this);
        for (QWidget *control : pane->findChildren<QWidget *>())
            if (control->focusPolicy() != Qt::NoFocus)
                control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        const bool laidOut = watched == pane_ && (type == QEvent::LayoutRequest || type == QEvent::Resize);
        if ((type == QEvent::FocusIn || laidOut) && !due_) {
            // Once the layout the page asked for with the focus is done.
            due_ = true;
            QMetaObject::invokeMethod(this, [this] { ShowFocus(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void ShowFocus()
    {
        due_ = false;
        QWidget *focus = pane_->focusWidget();
        if (focus && focus->hasFocus() && pane_->isAncestorOf(focus))
            area_->ensureWidgetVisible(focus, 0, 0);
    }

    QScrollArea *area_;
    QWidget *pane_;
    bool due_ = false;
};

} // namespace

QScrollArea *ScrollingPane(QWidget *pane)
{
    auto *area = new QScrollArea;
    area->setObjectName(pane->objectName() + QStringLiteral("Scroller"));
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    area->setWidget(pane);
    area->viewport()->setAutoFillBackground(false); // the page's own background shows through
    pane->setAutoFillBackground(false);
    new TFocusInSight(area, pane);
    return area;
}

} // namespace oathmark::ui
