// SPDX-License-Identifier: GPL-3.0-or-later
#include "study_page.h"

#include "content_path.h"
#include "error_boundary.h"
#include "focus_frame.h"
#include "html_view.h"
#include "widget_factories.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QStyledItemDelegate>

namespace oathmark::ui {
namespace {

// The last question of the 2025 list that the government guide teaches.
constexpr int kLastGovernmentQuestion = 72;

// Items drawn by the program: the box's background, the text 2 pixels from the left at the
// item's top, the selection in the highlight colours and a focus rectangle.
class TGuideItemDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette &palette = option.palette;
        painter->save();
        painter->fillRect(option.rect, selected ? palette.highlight() : palette.base());
        painter->setPen(selected ? palette.highlightedText().color() : palette.text().color());
        painter->setFont(option.font);
        painter->drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, index.data().toString());
        if (option.state & QStyle::State_HasFocus || selected) {
            QPen pen(selected ? palette.highlightedText().color() : palette.text().color(), 1, Qt::DotLine);
            painter->setPen(pen);
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), 16};
    }
};

} // namespace

TStudyPage::TStudyPage(const TSeams &seams, QWidget *parent)
    : QWidget(parent)
    , TGuardedHandlers(seams.reportError)
{
    PageTitle(this, QStringLiteral("Oathmark - Study Guide"), 5)->setObjectName(QStringLiteral("Label6"));

    webBrowser1_ = new THtmlView(seams.openLink, this);
    webBrowser1_->setObjectName(QStringLiteral("WebBrowser1"));
    webBrowser1_->setGeometry(7, 56, 729, 329);
    webBrowser1_->setAccessibleName(QStringLiteral("Study guide"));
    ShowFocusFrame(webBrowser1_);

    comboBox1_ = new QComboBox(this);
    comboBox1_->setObjectName(QStringLiteral("ComboBox1"));
    comboBox1_->setGeometry(7, 28, 401, 22);
    comboBox1_->setItemDelegate(new TGuideItemDelegate(comboBox1_));
    comboBox1_->addItems({QStringLiteral("United States History Study Guide"),
                          QStringLiteral("United States Government Structure Study Guide")});
    comboBox1_->setCurrentIndex(0);
    comboBox1_->setAccessibleName(QStringLiteral("Study guide to show"));

    // Mouse picks and arrow keys on the closed box both arrive as activated.
    connect(comboBox1_, &QComboBox::activated, this, Guarded([this] { ComboBox1Change(); }));
    // A link from one guide into the other: the chooser names the guide that is shown.
    connect(webBrowser1_, &QTextBrowser::sourceChanged, this, [this](const QUrl &shown) { ShowChosenGuide(shown); });
    setTabOrder(webBrowser1_, comboBox1_);
}

void TStudyPage::ComboBox1Change()
{
    webBrowser1_->Navigate(GuidePath(comboBox1_->currentIndex()));
}

void TStudyPage::OpenGuideAt(int questionNumber)
{
    // Questions 1 to 72 are taught in the government guide (the second), the rest in the
    // history guide; each question's heading carries the anchor qN.
    comboBox1_->setCurrentIndex(questionNumber <= kLastGovernmentQuestion ? 1 : 0);
    ComboBox1Change();
    webBrowser1_->scrollToAnchor(QStringLiteral("q%1").arg(questionNumber));
    webBrowser1_->setFocus(Qt::OtherFocusReason);
}

void TStudyPage::ShowChosenGuide(const QUrl &page)
{
    const QString shown = QFileInfo(page.toLocalFile()).canonicalFilePath();
    for (int i = 0; i < comboBox1_->count(); ++i)
        if (!shown.isEmpty() && shown == QFileInfo(GuidePath(i)).canonicalFilePath())
            comboBox1_->setCurrentIndex(i);
}

QString TStudyPage::GuidePath(int index)
{
    return ResolveContentPath(QStringLiteral("study/%1.html").arg(index + 1));
}

} // namespace oathmark::ui
