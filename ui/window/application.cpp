// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include "app_title.h"
#include "error_boundary.h"
#include "shown_text.h"

#include <exception>

namespace oathmark::ui {

TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv)
    , errors_(ApplicationTitle(argc > 0 ? QString::fromLocal8Bit(argv[0]) : QString()))
{
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        errors_.Report(ShownText(QByteArrayView(error.what())));
    } catch (...) {
        errors_.Report(QString::fromLatin1(kUnexpectedError));
    }
    return false;
}

} // namespace oathmark::ui
