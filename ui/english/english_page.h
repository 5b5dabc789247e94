// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "error_boundary.h"
#include "seams.h"

#include <QWidget>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace oathmark::english {
class TEnglishRun;
}

namespace oathmark::ui {
class TEnglishRecord;
}

namespace oathmark::ui {

// The "English Test" page: the reading and writing tests rehearsed as the officer gives them.
// Reading: one sentence at a time, up to three; the learner reads it aloud and says how it went,
// then may hear it. Writing: the page dictates by speech, the learner types, the judge says
// "Passed" or "Not passed" and names each difference. The dictated sentence is on no widget
// before the learner has answered, so that no screen reader can read it out.
class TEnglishPage : public QWidget, private TGuardedHandlers {
    Q_OBJECT
public:
    explicit TEnglishPage(const TSeams &seams, QWidget *parent = nullptr);
    ~TEnglishPage() override;

    void StartReading();
    void StartWriting();

protected:
    void showEvent(QShowEvent *event) override;

private:
    enum class TMode { None, Reading, Writing };

    struct TShown {
        QWidget *widget;
        bool visible;
        bool enabled;
    };
    void ShowSentence(QWidget *focus = nullptr);
    void ShowThenFocus(std::initializer_list<TShown> shown, QWidget *focus);
    void ReadingAnswered(bool right);
    void CheckWriting();
    void Next();
    void Dictate(bool slowly);
    void ShowEnd();
    ISpeaker *Speaker();
    void SpeechFailed(const TSpeechFailure &failure);
    void Record(bool right);

    const TSeams &seams_;
    TMode mode_ = TMode::None;
    std::unique_ptr<english::TEnglishRun> run_;
    bool answered_ = false;
    std::string attempted_; // the sentence the learner last read
    std::unique_ptr<ISpeaker> speaker_;
    bool speakerMade_ = false;

    std::unique_ptr<TEnglishRecord> record_;
    QLabel *recordLine_ = nullptr;
    QPushButton *startWriting_ = nullptr;
    QLabel *title_ = nullptr;
    QLabel *rule_ = nullptr;
    QLabel *sentence_ = nullptr;
    QPushButton *readAll_ = nullptr;
    QPushButton *missed_ = nullptr;
    QPushButton *hear_ = nullptr;
    QLabel *speechNote_ = nullptr;
    QPushButton *sayAgain_ = nullptr;
    QPushButton *saySlowly_ = nullptr;
    QLabel *answerLabel_ = nullptr;
    QLineEdit *answer_ = nullptr;
    QPushButton *check_ = nullptr;
    QLabel *verdict_ = nullptr;
    QLabel *dictated_ = nullptr;
    QLabel *written_ = nullptr;
    QLabel *differences_ = nullptr;
    QPushButton *next_ = nullptr;
};

} // namespace oathmark::ui
