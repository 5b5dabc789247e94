// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include "application.h"
#include "main_window.h"
#include "styles.h"

#include <QIcon>

namespace oathmark::ui {

void PrepareApplication(TApplication &application)
{
    InstallFontSubstitutes();
    application.setFont(DefaultFont());

    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/oathmark-%1.png").arg(size), QSize(size, size));
    application.setWindowIcon(icon);
}

} // namespace oathmark::ui

namespace oathmark::ui {

int RunOathmark(TApplication &application, const std::function<void(TForm1 &)> &shown)
{
    PrepareApplication(application);
    TForm1 form;
    form.show();
    if (shown)
        shown(form);
    return application.exec();
}

} // namespace oathmark::ui
