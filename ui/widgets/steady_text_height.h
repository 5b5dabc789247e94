// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringList>

#include <memory>

class QLabel;

namespace oathmark::ui {

// Keeps a label as tall as the tallest of the texts it may show, wrapped as it wraps them, at
// its width and font as they change (a zoom, a scroll bar), shown or hidden: what lies below it
// stays in place from one text to the next, and no text is cut to fewer lines than it needs.
class TSteadyTextHeight final : public QObject {
public:
    TSteadyTextHeight(QLabel *label, QStringList texts);
    ~TSteadyTextHeight() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Update();

    QLabel *label_;
    QStringList texts_;
    std::unique_ptr<QLabel> measure_; // never shown: lays each text out as the label would
    int width_ = -1;
    bool updateDue_ = false;
};

} // namespace oathmark::ui
