// SPDX-License-Identifier: GPL-3.0-or-later
#include "seams.h"

#include "state_folder.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>

namespace oathmark::ui {

TClock SteadyClock()
{
    QElapsedTimer started;
    started.start();
    return [started] { return started.elapsed(); };
}

bool ConfirmWithBox(QWidget *parent, const QString &title, const QString &text, const QString &goOn)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText); // a file name is not markup
    QPushButton *yes = box.addButton(goOn, QMessageBox::DestructiveRole);
    box.setDefaultButton(box.addButton(QMessageBox::Cancel));
    box.exec();
    return box.clickedButton() == yes;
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
