// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "error_boundary.h"
#include "seams.h"

#include <QWidget>

class QComboBox;
class QUrl;

namespace oathmark {
class THtmlView;
}

namespace oathmark::ui {

// The "Study Guide" page: a chooser of the two guides and the view that shows the chosen one.
class TStudyPage : public QWidget, private TGuardedHandlers {
    Q_OBJECT
public:
    explicit TStudyPage(const TSeams &seams, QWidget *parent = nullptr);

    QComboBox *Chooser() const { return comboBox1_; }
    THtmlView *View() const { return webBrowser1_; }

    // Shows the guide that teaches 2025 question number (1 to 128), chosen in the chooser, at
    // that question's heading, with the keyboard focus in the guide.
    void OpenGuideAt(int questionNumber);

public slots:
    // Shows "study/<chosen item + 1>.html".
    void ComboBox1Change();

private:
    static QString GuidePath(int index);
    // Chooses the item of the guide the view shows, if it shows one.
    void ShowChosenGuide(const QUrl &page);

    QComboBox *comboBox1_;
    THtmlView *webBrowser1_;
};

} // namespace oathmark::ui
