// SPDX-License-Identifier: GPL-3.0-or-later
#include "question_map.h"

#include "civics_2025.h"
#include "error_boundary.h"
#include "fonts.h"
#include "progress_wording.h"
#include "widget_factories.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace oathmark::ui {
namespace {

struct TColours {
    QColor fill;
    QColor letter;
};

// Fixed colours, drawn on their own ground, so the squares read the same in light and dark
// desktop palettes; every letter has at least 4.5:1 against its fill.
TColours ColoursOf(progress::TStanding standing)
{
    switch (standing) {
    case progress::TStanding::New:
        return {QColor(0xFF, 0xFF, 0xFF), QColor(0x40, 0x40, 0x40)};
    case progress::TStanding::Learning:
        return {QColor(0xFF, 0xD8, 0x66), QColor(0x00, 0x00, 0x00)};
    case progress::TStanding::Known:
        return {QColor(0x1B, 0x6E, 0x2E), QColor(0xFF, 0xFF, 0xFF)};
    case progress::TStanding::Due:
        return {QColor(0xA3, 0x00, 0x1E), QColor(0xFF, 0xFF, 0xFF)};
    }
    return {Qt::white, Qt::black};
}

// "American Government: System of Government" is shown as "System of Government".
QString ShortSection(std::string_view section)
{
    const QString text = QString::fromUtf8(section.data(), static_cast<qsizetype>(section.size()));
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    return colon < 0 ? text : text.mid(colon + 1).trimmed();
}

// The section names beside the rows, cut short where long: the squares must fit the page.
constexpr int kSectionWidth = 190;

} // namespace

void PaintSquare(QPainter &painter, const QRect &box, progress::TStanding standing, bool marked)
{
    const TColours colours = ColoursOf(standing);
    painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    painter.setBrush(colours.fill);
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    if (marked) {
        // A corner triangle in the letter's colour: the 65/20 questions.
        QPainterPath corner;
        corner.moveTo(box.right() - 6, box.top() + 1);
        corner.lineTo(box.right(), box.top() + 1);
        corner.lineTo(box.right(), box.top() + 7);
        corner.closeSubpath();
        painter.fillPath(corner, colours.letter);
    }
    painter.setPen(colours.letter);
    painter.setFont(PixelFont(QStringLiteral("Verdana"), 9, QFont::Bold));
    painter.drawText(box, Qt::AlignCenter, QString(StandingLetter(standing)));
}

TMapSquare::TMapSquare(int question, bool marked, QWidget *parent)
    : QAbstractButton(parent)
    , question_(question)
    , marked_(marked)
{
    setFocusPolicy(Qt::ClickFocus);
    setFixedSize(kSide, kSide);
    setObjectName(QStringLiteral("MapSquare%1").arg(question));
}

void TMapSquare::SetStanding(progress::TStanding standing, const QString &name)
{
    // Only what changed: the toolkit tells a screen reader of every name it is given, changed
    // or not, and a reader told of 128 squares at each answer falls behind the page.
    if (standing == standing_ && name == accessibleName())
        return;
    standing_ = standing;
    setAccessibleName(name);
    setToolTip(name);
    update();
}

QSize TMapSquare::sizeHint() const
{
    return {kSide, kSide};
}

void TMapSquare::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PaintSquare(painter, rect().adjusted(2, 2, -2, -2), standing_, marked_);
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

void TMapSquare::keyPressEvent(QKeyEvent *event)
{
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        click();
        return;
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Right:
        step = 1;
        break;
    case Qt::Key_Up:
        step = -TQuestionMap::kColumns;
        break;
    case Qt::Key_Down:
        step = TQuestionMap::kColumns;
        break;
    case Qt::Key_Home:
        step = -1000;
        break;
    case Qt::Key_End:
        step = 1000;
        break;
    default:
        QAbstractButton::keyPressEvent(event);
        return;
    }
    if (onMove)
        onMove(step);
}

void TMapSquare::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    menu.addAction(QStringLiteral("&Practise question %1").arg(question_), this, [this] { click(); });
    menu.addAction(QStringLiteral("Open question %1 in the study &guide").arg(question_), this, [this] {
        if (onGuide)
            onGuide();
    });
    menu.exec(event->globalPos());
}

TQuestionMap::TQuestionMap(TErrorReporter reportError, QWidget *parent)
    : QWidget(parent), TGuardedHandlers(std::move(reportError))
{
    setObjectName(QStringLiteral("QuestionMap"));
    setAccessibleName(QStringLiteral("Map of the 128 questions"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(0);
    int row = -1;
    int column = kColumns;
    std::string_view section;
    for (const data::TCivicsQuestion &question : data::CivicsQuestions2025()) {
        if (question.section != section || column == kColumns) {
            ++row;
            column = 0;
            if (question.section != section) {
                const QString name = ShortSection(question.section);
                auto *label = new QLabel(this);
                label->setFont(PixelFont(QStringLiteral("Verdana"), 10));
                label->setText(QFontMetrics(label->font()).elidedText(name, Qt::ElideRight, kSectionWidth));
                label->setToolTip(name);
                label->setFixedWidth(kSectionWidth + 8);
                SetColors(label, kNavy);
                grid->addWidget(label, row, 0);
            }
            section = question.section;
        }
        auto *square = new TMapSquare(question.number, question.mark6520, this);
        const int number = question.number;
        square->onMove = [this, number](int step) { Move(number, step); };
        square->onGuide = [this, number] {
            if (onGuide)
                onGuide(number);
        };
        connect(square, &QAbstractButton::clicked, this, Guarded([this, number] {
                    MakeCurrent(number);
                    if (onPractise)
                        onPractise(number);
                }));
        grid->addWidget(square, row, column + 1);
        squares_.push_back(square);
        places_.emplace_back(row, column);
        ++column;
    }
    grid->setColumnStretch(kColumns + 1, 1);
    squares_.front()->setFocusPolicy(Qt::StrongFocus);
    SetSquares(std::vector<TSquare>(squares_.size()));
}

void TQuestionMap::SetSquares(const std::vector<TSquare> &squares)
{
    for (std::size_t i = 0; i < squares_.size() && i < squares.size(); ++i) {
        const int question = static_cast<int>(i) + 1;
        squares_[i]->SetStanding(squares[i].standing,
                                 SquareName(question, squares[i].standing, squares[i].nextReview,
                                            data::CivicsQuestion2025(question).mark6520));
    }
}

void TQuestionMap::MakeCurrent(int question)
{
    if (question == current_)
        return;
    // Only the current square takes Tab: the map is one stop, walked by the arrow keys.
    Square(current_)->setFocusPolicy(Qt::ClickFocus);
    current_ = question;
    Square(current_)->setFocusPolicy(Qt::StrongFocus);
    if (onCurrent)
        onCurrent(current_);
}

void TQuestionMap::Move(int question, int step)
{
    const int count = static_cast<int>(squares_.size());
    int target = question + step;
    if (step == TQuestionMap::kColumns || step == -TQuestionMap::kColumns) {
        // Up and down go to the same column of the row above or below, or its nearest square.
        const auto [row, column] = places_[static_cast<std::size_t>(question - 1)];
        const int wanted = row + (step > 0 ? 1 : -1);
        target = question;
        for (int q = 1; q <= count; ++q) {
            const auto [r, c] = places_[static_cast<std::size_t>(q - 1)];
            if (r == wanted && c <= column)
                target = q;
            if (r == wanted && target == question)
                target = q;
        }
    }
    target = std::clamp(target, 1, count);
    MakeCurrent(target);
    Square(target)->setFocus(Qt::TabFocusReason);
}

} // namespace oathmark::ui
