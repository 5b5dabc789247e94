// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "error_boundary.h"
#include "seams.h"

#include <QImage>
#include <QListWidget>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <span>

class QKeyEvent;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace oathmark {
class THtmlView;
}

namespace oathmark::ui {

// The question list. Characters typed less than kSearchInterval ms apart form a search text;
// the first item that begins with it, ignoring case, becomes the only selected item and the
// focus item. A search text that matches nothing changes nothing; Backspace shortens the text,
// and an empty text makes item 0 the only selected item and the focus item. Qt's own keyboard
// search is switched off. The time between keys comes from clock.
class TQuestionList : public QListWidget, private TGuardedHandlers {
    Q_OBJECT
public:
    static constexpr qint64 kSearchInterval = 500;

    TQuestionList(TClock clock, TErrorReporter reportError, QWidget *parent = nullptr);

    QString SearchText() const { return search_; }

    void keyboardSearch(const QString &) override {}

signals:
    // The search moved the focus item (and for a match the selection); sent once per key.
    void Searched();
    // The user moved the focus item or changed the selection: sent once per click or key,
    // however many of the list's own signals the change raised.
    void Chosen();

protected:
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void TypeAhead(QKeyEvent *event, bool character);
    void Search();
    void MarkChanged();
    void ReportChange();
    // The list's own handling of an event, counted as nested, and then, once the outermost
    // event is done, one report of what it changed.
    template <typename THandle> bool Nested(THandle handle);

    TClock clock_;
    int eventDepth_ = 0;
    bool changed_ = false;
    QString search_;
    std::optional<qint64> lastKey_;
};

// The "Practice Section" page: the 100 questions, the chosen one, a box for one's own answer
// and the correct answer, loaded hidden and shown on request.
class TPracticePage : public QWidget, private TGuardedHandlers {
    Q_OBJECT
public:
    explicit TPracticePage(const TSeams &seams, QWidget *parent = nullptr);
    // The same page with another picture; bytes that do not decode leave the frame empty.
    TPracticePage(const TSeams &seams, std::span<const std::uint8_t> picture, QWidget *parent = nullptr);

    TQuestionList *QuestionList() const { return listBox1_; }
    QPlainTextEdit *AnswerBox() const { return memo1_; }
    QLabel *QuestionText() const { return label3_; }
    THtmlView *AnswerView() const { return webBrowser2_; }
    // The decoded picture (108 x 72, RGB32); null when it could not be decoded.
    const QImage &Picture() const { return picture_; }
    // Why the picture is missing; empty when it was decoded.
    QString PictureError() const { return pictureError_; }

public slots:
    // Question chosen: shows the focus item's question and loads its answer, hidden.
    void ListBox1Click();
    // Reveal: shows the loaded answer.
    void BitBtn1Click();

private:
    void LoadPicture(std::span<const std::uint8_t> bytes);

    QLabel *label4_;
    QLabel *image1_;
    TQuestionList *listBox1_;
    QPlainTextEdit *memo1_;
    QLabel *label3_;
    THtmlView *webBrowser2_;
    QPushButton *bitBtn1_;
    QImage picture_;
    QString pictureError_;
};

} // namespace oathmark::ui
