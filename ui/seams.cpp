// SPDX-License-Identifier: GPL-3.0-or-later
#include "seams.h"

#include <QDesktopServices>
#include <QElapsedTimer>

namespace oathmark::ui {

TClock SteadyClock()
{
    QElapsedTimer started;
    started.start();
    return [started] { return started.elapsed(); };
}

QDateTime SystemDateTime()
{
    return QDateTime::currentDateTime();
}

void OpenWithDesktop(const QUrl &link)
{
    QDesktopServices::openUrl(link);
}

QLocale SystemLocale()
{
    return QLocale::system();
}

} // namespace oathmark::ui
