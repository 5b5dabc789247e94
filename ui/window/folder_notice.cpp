// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_notice.h"

#include <QMessageBox>
#include <QTimer>

namespace oathmark::ui {

QString TemporaryFolderNotice()
{
    return QStringLiteral("Oathmark cannot write to your home folder. "
                          "You can study and take tests, but the report of each test "
                          "is deleted when you close Oathmark.");
}

void TellIfFolderIsTemporary(QWidget &window, const QString &title)
{
    if (!qEnvironmentVariableIsSet(kFolderIsTemporaryVariable))
        return;
    qunsetenv(kFolderIsTemporaryVariable);
    QTimer::singleShot(0, &window, [&window, title] {
        QMessageBox::information(&window, title, TemporaryFolderNotice());
    });
}

} // namespace oathmark::ui
