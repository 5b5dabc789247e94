// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "error_boundary.h"
#include "interview_run.h"
#include "seams.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTextBrowser;
class QUrl;

namespace oathmark::ui {

class TElidedLabel;
class TProgressPane;

// The "2025 Interview" page: rehearses the 2025 civics test one question at a time. The learner
// types an answer, which the answer judge hears as an officer would, or answers aloud and looks;
// may overrule any verdict; and ends on the officer's verdict with the questions missed.
class TInterviewPage : public QWidget, private TGuardedHandlers {
    Q_OBJECT
public:
    TInterviewPage(const TSeams &seams, TGuideOpener openGuide, QWidget *parent = nullptr);
    ~TInterviewPage() override;

    // The longest answer the box takes: as much as the judge hears.
    static const int kLongestAnswer;

protected:
    bool focusNextPrevChild(bool next) override;

private:
    enum class TSelfJudged { No, Yes }; // whether the learner, not the judge, must count it

    void BuildChooser();
    QWidget *BuildIntroPane();
    QWidget *BuildQuestionPane();
    QWidget *BuildEndPane();
    void SetTabOrder();

    void StartClick();
    void EndClick();
    void CheckClick();
    void ShowAnswerClick();
    void CountClick(TCount count);
    void NextClick();
    void TryAgainClick();
    void PractiseMissedClick();
    void PractiseList(std::vector<int> questions);
    void UncheckModes();
    void AnswerEntered();
    void ModeChosen();
    void CapitalChosen(int index);
    void GuideLinkClicked(const QUrl &link);

    void ReadAloudClick();
    void ReadEachToggled(bool on);
    ISpeaker *Speaker();
    void SpeechFailed(const TSpeechFailure &failure);
    void DisableSpeech(const QString &why);

    // Puts the run's state on screen; the actions then place the focus.
    void Refresh();
    void ShowQuestion();
    void ShowVerdict();
    void ShowEnd();
    void AskedAnew();
    void SetChoosing(bool choosing);
    TInterviewMode ChosenMode() const;

    // Today, from the date seam: whether an office holder on the list may have changed.
    QDate Today() const;

    TInterviewRun run_;
    TDateSource dateNow_;
    TSpeakerFactory makeSpeaker_;
    TGuideOpener openGuide_;
    std::unique_ptr<ISpeaker> speaker_;
    QString speechOff_;        // why reading aloud is off; empty while it may be used
    bool runShown_ = false;    // a run is on display (End leaves it for the chooser)
    bool answerShown_ = false; // the answers are on display for the current question
    QString said_;             // what the learner typed, as checked
    bool nothingTyped_ = false; // Enter or Check found the box empty: the hint is on display
    bool refreshing_ = false;  // the page is putting a new state on screen, focus and all

    TProgressPane *progressPane_; // the review, the map and the date; keeps each answer
    QButtonGroup *modes_;
    std::array<QRadioButton *, 3> modeButtons_;
    QComboBox *orderBox_;
    QPushButton *startButton_;
    QPushButton *endButton_;
    QLabel *ruleText_;
    QStackedWidget *panes_;
    QWidget *introPane_;
    QWidget *questionPane_;
    QWidget *endPane_;

    QLabel *positionText_;
    QLabel *markText_;
    QLabel *progressText_;
    QLabel *questionText_;
    QPushButton *readAloudButton_;
    QCheckBox *readEachBox_;
    QLabel *speechStatus_;
    QLineEdit *answerBox_;
    QPushButton *checkButton_;
    QPushButton *showAnswerButton_;
    QLabel *answerHint_;
    QLabel *verdictText_;
    QLabel *countText_;
    TElidedLabel *saidText_;
    QLabel *reasonText_; // why, when one word refuses the answer
    QString reason_;
    QTextBrowser *answersView_;
    QWidget *capitalRow_;
    QComboBox *capitalPlaceBox_;
    QLabel *capitalText_;
    QPushButton *countRightButton_;
    QPushButton *countWrongButton_;
    QPushButton *nextButton_;

    QLabel *resultText_;
    QLabel *resultCounts_;
    QLabel *missedHeading_;
    QTextBrowser *missedView_;
    QPushButton *tryAgainButton_;
    QPushButton *practiseMissedButton_;
    QPushButton *progressButton_;
};

} // namespace oathmark::ui
