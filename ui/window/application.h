// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "error_display.h"

#include <QApplication>

namespace oathmark::ui {

// The application object and its error display. Our handlers catch their own exceptions
// (error_boundary.h); notify() is only the last net for anything that still reaches the toolkit.
class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // The caption of the error box, from the program file's name.
    QString Title() const { return errors_.Title(); }
    TErrorDisplay &Errors() { return errors_; }

private:
    TErrorDisplay errors_;
};

} // namespace oathmark::ui
