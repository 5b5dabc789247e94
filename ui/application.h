// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

#include <functional>

namespace oathmark::ui {

// The application object. Every exception that escapes an event handler ends here, is shown
// in the error box, and the program carries on with whatever state the handler had reached.
class TApplication : public QApplication {
    Q_OBJECT
public:
    // Shows one error; the default is a modal box with the error icon and an OK button.
    using ErrorPresenter = std::function<void(const QString &title, const QString &message)>;

    TApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // The caption of the error box, from the program file's name.
    QString Title() const { return title_; }
    void SetErrorPresenter(ErrorPresenter presenter) { presenter_ = std::move(presenter); }
    // Shows message as the error box does (used for exceptions caught elsewhere, too).
    void ShowError(const QString &message);

    static void ShowErrorBox(const QString &title, const QString &message);

private:
    QString title_;
    ErrorPresenter presenter_;
    bool showingError_ = false;
};

} // namespace oathmark::ui
