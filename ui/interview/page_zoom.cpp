// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_zoom.h"

#include "view_zoom.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace oathmark::ui {

TPageZoom::TPageZoom(QWidget *page, const QList<QWidget *> &texts, const QList<QTextBrowser *> &views)
    : QObject(page)
{
    for (QWidget *text : texts)
        texts_.append({text, text->font()});
    for (QTextBrowser *view : views) {
        auto *zoom = new TViewZoom(view, false);
        connect(zoom, &TViewZoom::zoomAsked, this, &TPageZoom::Zoom);
        views_ << zoom;
    }
    const std::pair<int, int> keys[] = {{Qt::Key_Plus, 1}, {Qt::Key_Equal, 1}, {Qt::Key_Minus, -1}, {Qt::Key_0, 0}};
    for (const auto &[key, direction] : keys) {
        auto *shortcut = new QShortcut(QKeySequence(QKeyCombination(Qt::ControlModifier, Qt::Key(key))), page);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, direction = direction] { Zoom(direction); });
    }
}

void TPageZoom::Zoom(int direction)
{
    step_ = direction == 0 ? 0 : std::clamp(step_ + direction, 0, kLargestZoomStep);
    const qreal factor = kZoomPercents[static_cast<std::size_t>(step_)] / 100.0;
    for (auto &[widget, own] : texts_) {
        QFont font = own;
        if (own.pixelSize() > 0)
            font.setPixelSize(static_cast<int>(std::lround(own.pixelSize() * factor)));
        else
            font.setPointSizeF(own.pointSizeF() * factor);
        widget->setFont(font);
    }
    for (TViewZoom *view : views_)
        view->SetStep(step_);
}

} // namespace oathmark::ui
