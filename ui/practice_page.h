// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace oathmark::ui {

// The "Practice Section" page (being built).
class TPracticePage : public QWidget {
    Q_OBJECT
public:
    explicit TPracticePage(QWidget *parent = nullptr);

public slots:
    void ListBox1Click();
    void BitBtn1Click();
};

} // namespace oathmark::ui
