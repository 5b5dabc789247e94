// SPDX-License-Identifier: GPL-3.0-or-later
#include "error_display.h"

#include "app_title.h"

#include <QGuiApplication>
#include <QTimer>

#include <utility>

namespace oathmark::ui {
namespace {

// How often a box that waits for the mouse looks again, and how long it waits at most (a
// release that went to another program never reaches us).
constexpr int kReleasePollMs = 10;
constexpr int kLongestWaitMs = 2000;

// Sets a flag for one scope and clears it however the scope is left.
class TFlagScope {
public:
    explicit TFlagScope(bool &flag) : flag_(flag) { flag_ = true; }
    ~TFlagScope() { flag_ = false; }
    TFlagScope(const TFlagScope &) = delete;
    TFlagScope &operator=(const TFlagScope &) = delete;

private:
    bool &flag_;
};

} // namespace

TErrorDisplay::TErrorDisplay(QString title, QObject *parent)
    : QObject(parent)
    , title_(std::move(title))
{
}

TErrorPresenter TErrorDisplay::SetPresenter(TErrorPresenter presenter)
{
    return std::exchange(presenter_, std::move(presenter));
}

void TErrorDisplay::Report(const QString &message)
{
    const QString shown = ErrorBoxMessage(message);
    if (showing_ || pending_.contains(shown))
        return;
    pending_ << shown;
    ScheduleShowing(0);
}

void TErrorDisplay::ScheduleShowing(int delayMs)
{
    if (scheduled_)
        return;
    scheduled_ = true;
    QTimer::singleShot(delayMs, this, &TErrorDisplay::ShowPending);
}

void TErrorDisplay::ShowPending()
{
    scheduled_ = false;
    if (QGuiApplication::mouseButtons() != Qt::NoButton && waitedForReleaseMs_ < kLongestWaitMs) {
        waitedForReleaseMs_ += kReleasePollMs;
        ScheduleShowing(kReleasePollMs);
        return;
    }
    waitedForReleaseMs_ = 0;
    while (!pending_.isEmpty()) {
        const QString message = pending_.takeFirst();
        const TFlagScope showing(showing_);
        try {
            if (presenter_)
                presenter_(title_, message);
            else
                qWarning("%s", qPrintable(message));
        } catch (...) {
            // A presenter that fails has still been given its error; the next one is shown.
        }
    }
}

TErrorReporter TErrorDisplay::Reporter()
{
    return [this](const QString &message) { Report(message); };
}

} // namespace oathmark::ui
