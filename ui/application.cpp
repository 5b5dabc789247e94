// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include "app_title.h"

#include <QMessageBox>

#include <exception>

namespace oathmark::ui {

TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv)
    , title_(ApplicationTitle(argc > 0 ? QString::fromLocal8Bit(argv[0]) : QString()))
    , presenter_(&TApplication::ShowErrorBox)
{
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        ShowError(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowError(QStringLiteral("Unknown error"));
    }
    return false;
}

void TApplication::ShowError(const QString &message)
{
    // The box runs its own event loop; an error raised meanwhile must not stack a second box.
    if (showingError_)
        return;
    showingError_ = true;
    presenter_(title_, ErrorBoxMessage(message));
    showingError_ = false;
}

void TApplication::ShowErrorBox(const QString &title, const QString &message)
{
    QMessageBox box(QMessageBox::Critical, title, message, QMessageBox::Ok);
    box.exec();
}

} // namespace oathmark::ui
