// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "error_boundary.h"
#include "question_states.h"

#include <QAbstractButton>
#include <QDate>
#include <QWidget>

#include <functional>
#include <vector>

class QGridLayout;

namespace oathmark::ui {

// How one square is drawn: the map's and the legend's.
void PaintSquare(QPainter &painter, const QRect &box, progress::TStanding standing, bool marked);

// One question of the map: a small square filled by how well it is known, with a letter (N, L,
// K, D) so that colour is never alone, and a corner mark for the 20 questions of the 65/20 test.
class TMapSquare : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kSide = 18;

    TMapSquare(int question, bool marked, QWidget *parent);
    int Question() const { return question_; }
    void SetStanding(progress::TStanding standing, const QString &name);
    QSize sizeHint() const override;

    std::function<void(int step)> onMove;     // arrow keys: +-1 along the list, +-rows
    std::function<void()> onGuide;            // the context menu's second action

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    int question_;
    bool marked_;
    progress::TStanding standing_ = progress::TStanding::New;
};

// The 128 questions of the 2025 list in its order, a row (or two) a section. Enter, Space or a
// click practises a question; Tab reaches the map once and the arrow keys walk it; the current
// square is the one the study-guide action opens.
class TQuestionMap : public QWidget, private TGuardedHandlers {
    Q_OBJECT
public:
    static constexpr int kColumns = 24;

    explicit TQuestionMap(TErrorReporter reportError, QWidget *parent = nullptr);

    struct TSquare {
        progress::TStanding standing = progress::TStanding::New;
        QDate nextReview;
    };
    // One a question, 1 to 128 in order.
    void SetSquares(const std::vector<TSquare> &squares);
    int Current() const { return current_; }
    TMapSquare *Square(int question) const { return squares_.at(static_cast<std::size_t>(question - 1)); }

    std::function<void(int question)> onPractise;
    std::function<void(int question)> onGuide;
    std::function<void(int question)> onCurrent;

private:
    void MakeCurrent(int question);
    void Move(int question, int step);

    std::vector<TMapSquare *> squares_;
    std::vector<std::pair<int, int>> places_; // row and column of each square
    int current_ = 1;
};

} // namespace oathmark::ui
