// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

class QFrame;
class QLabel;
class QWidget;

namespace oathmark::ui {

// Named colours of the window's look.
inline const QColor kRed{0xFF, 0x00, 0x00};
inline const QColor kGreen{0x00, 0x80, 0x00};
inline const QColor kNavy{0x00, 0x00, 0x80};
inline const QColor kMaroon{0x80, 0x00, 0x00};

// A label placed at left, top with the given size and text.
QLabel *PlacedLabel(QWidget *parent, const QString &text, int left, int top, int width, int height);
// The page title: 727 x 17 at top 4, centred, white background, 13 px bold red.
QLabel *PageTitle(QWidget *parent, const QString &text, int left);
// Field label: "Verdana" 9 px bold, navy unless another colour is given.
QLabel *FieldLabel(QWidget *parent, const QString &text, int left, int top, int width, int height,
                   const QColor &color = kNavy);
// Value label: default font.
QLabel *ValueLabel(QWidget *parent, int left, int top, int width, int height);
// Question text: "Trebuchet MS" 11 px bold green, word wrap, width held, height growing.
QLabel *QuestionLabel(QWidget *parent, int left, int top, int width, int height);
// A sunken frame (the layout's bevel) at left, top with the given size.
QFrame *Bevel(QWidget *parent, const char *name, int left, int top, int width, int height);
// Sets a widget's text colour (and background when valid) through its palette.
void SetColors(QWidget *widget, const QColor &text, const QColor &background = QColor());

} // namespace oathmark::ui
