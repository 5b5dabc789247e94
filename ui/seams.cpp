// SPDX-License-Identifier: GPL-3.0-or-later
#include "seams.h"

#include "error_box_text.h"
#include "state_folder.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QMessageBox>

namespace oathmark::ui {

void ShowModalErrorBox(const QString &title, const QString &message)
{
    QMessageBox box(QMessageBox::Critical, title, WithBreakOpportunities(message), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText); // a file name is not markup
    box.exec();
}

TClock SteadyClock()
{
    QElapsedTimer started;
    started.start();
    return [started] { return started.elapsed(); };
}

std::string LearnersStateFolder()
{
    return progress::PrepareStateFolder(progress::ProcessStateEnvironment());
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
