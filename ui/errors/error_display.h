// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "error_reporter.h"

#include <QObject>
#include <QStringList>

namespace oathmark::ui {

// Shows the errors our handlers raise, captioned with the application title. A box never
// opens inside the event that raised the error: it waits until that event has finished and the
// mouse buttons are up, so that a press and its release both arrive and the focus settles
// first. The same message raised twice before its box opens is shown once; an error raised
// while a box is open is dropped, so boxes never stack. The boxes are shown by the presenter
// start-up gives it; until it has one, errors are only logged.
class TErrorDisplay : public QObject {
public:
    explicit TErrorDisplay(QString title, QObject *parent = nullptr);

    QString Title() const { return title_; }
    // Hands the boxes to presenter from now on; returns the one it replaces.
    TErrorPresenter SetPresenter(TErrorPresenter presenter);
    void Report(const QString &message);
    // What start-up hands down with the seams: reports to this display, which must outlive it.
    TErrorReporter Reporter();
    // Errors reported and not yet shown.
    QStringList Pending() const { return pending_; }

private:
    void ScheduleShowing(int delayMs);
    void ShowPending();

    QString title_;
    TErrorPresenter presenter_;
    QStringList pending_;
    bool scheduled_ = false;
    bool showing_ = false;
    int waitedForReleaseMs_ = 0;
};

} // namespace oathmark::ui
