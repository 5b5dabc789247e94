// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QSize>

class QWidget;

namespace oathmark::ui {

// Gives a control its size; a control of no width is out of sight, and is hidden too, so that
// neither the Tab key nor a screen reader reaches it. It keeps its content meanwhile (a view
// keeps, and keeps loading, its page), and shows it as soon as it is widened.
void SetShownSize(QWidget *widget, const QSize &size);
void SetShownWidth(QWidget *widget, int width);

// Before controls are hidden or disabled: moves the keyboard focus to target when it is on one
// of them or inside one (otherwise the toolkit passes it on along the Tab chain, wherever that
// leads). Works for the window's focus also while another window is active.
void MoveFocusOutOf(const QList<QWidget *> &leaving, QWidget *target);

} // namespace oathmark::ui
