// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "error_boundary.h"
#include "seams.h"
#include "test_run.h"
#include "test_view.h"

#include <QList>
#include <QWidget>

#include <array>

class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace oathmark {
class THtmlView;
}

namespace oathmark::ui {

// The "Test Yourself" page: turns its controls' events into the test run's operations and
// shows the run through the view operations.
class TTestPage : public QWidget, private ITestView, private TGuardedHandlers {
    Q_OBJECT
public:
    // The covering panel's width when it covers (0 uncovers the question), and the results
    // view's when it shows a report (0 hides it).
    static constexpr int kPanelWidth = 726;
    static constexpr int kReportWidth = 710;

    explicit TTestPage(const TSeams &seams, QWidget *parent = nullptr);

    const TTestRun &Run() const { return run_; }
    // The option button selected: 1 to 4, or 0 for none.
    int SelectedOption() const;

public slots:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void ComboBox2Change();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void SetSubmitCaption(const std::string &text) override;
    void SetPosition(const std::string &text) override;
    void ShowQuestion(const std::string &question, const std::string &option1, const std::string &option2,
                      const std::string &option3, const std::string &option4) override;
    void SetCorrectSoFar(const std::string &text) override;
    void ClearChoice() override;
    void ShowRunning() override;
    void ShowIdle() override;
    void ShowFinished() override;
    void SetSummary(std::int32_t asked, std::int32_t correct, std::int32_t incorrect,
                    const std::string &rateText) override;
    void ShowReport(const std::string &path) override;
    void HideNote() override;
    void SetLengthText(const std::string &text) override;

    void BuildControls();
    void BuildPanel(const TLinkOpener &openLink);
    void SetCovered(bool covered);
    void SetResultsShown(bool shown);
    void UpdateOptionTabStops();
    void ReadDecimalSeparator();

    TLocaleSource systemLocale_;
    TTestRun run_;

    QLabel *label18_;
    QComboBox *comboBox2_;
    QPushButton *button1_;
    QPushButton *button3_;
    QLabel *label20_;
    std::array<QRadioButton *, 4> radioButtons_;
    QButtonGroup *options_;
    QPushButton *button2_;
    bool questionArrived_ = false; // a question was shown since the choice was last cleared
    QLabel *label26_;
    QLabel *label21_;
    // Everything the panel covers while no run is active.
    QList<QWidget *> coveredControls_;
    QFrame *panel1_;
    std::array<QLabel *, 9> resultsLabels_;
    QLabel *label33_;
    QLabel *label29_;
    QLabel *label37_;
    QLabel *label25_;
    THtmlView *webBrowser3_;
    QPlainTextEdit *memo2_;
};

} // namespace oathmark::ui
