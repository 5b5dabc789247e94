// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice_page.h"

#include "content_path.h"
#include "error_boundary.h"
#include "focus_frame.h"
#include "fonts.h"
#include "html_view.h"
#include "jpeg_decode.h"
#include "label_fit.h"
#include "out_of_sight.h"
#include "practice_list.h"
#include "practice_picture.h"
#include "text_1252.h"
#include "widget_factories.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include <algorithm>
#include <utility>

namespace oathmark::ui {
namespace {

constexpr int kItemHeight = 13;
// The answer box, the chosen question and the frame around the answer share one width.
constexpr int kColumnWidth = 726;
constexpr int kRevealedWidth = 713;
constexpr int kRevealedHeight = 85;

// Counts the list's own event handlers running, however they are left.
class TNestingScope {
public:
    explicit TNestingScope(int &depth) : depth_(depth) { ++depth_; }
    ~TNestingScope() { --depth_; }
    TNestingScope(const TNestingScope &) = delete;
    TNestingScope &operator=(const TNestingScope &) = delete;

private:
    int &depth_;
};

// Every item 13 pixels high, as the list was laid out.
class TFixedHeightDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), kItemHeight};
    }
};

// Characters that extend the search text: printable, typed without Ctrl, Alt or Meta.
bool IsSearchCharacter(const QKeyEvent *event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event->text();
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

bool IsBackspace(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Backspace
           && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

TQuestionList::TQuestionList(TClock clock, TErrorReporter reportError, QWidget *parent)
    : QListWidget(parent)
    , TGuardedHandlers(std::move(reportError))
    , clock_(std::move(clock))
{
    // A click can move the focus item without changing which items are selected (a
    // Shift-click over the same range), or change the selection without moving it (a
    // Ctrl-click that deselects it): either one is a new choice, and one click is one choice.
    connect(this, &QListWidget::itemSelectionChanged, this, &TQuestionList::MarkChanged);
    connect(this, &QListWidget::currentRowChanged, this, &TQuestionList::MarkChanged);
}

void TQuestionList::MarkChanged()
{
    changed_ = true;
    if (eventDepth_ == 0)
        ReportChange();
}

void TQuestionList::ReportChange()
{
    if (!changed_)
        return;
    changed_ = false;
    emit Chosen();
}

template <typename THandle> bool TQuestionList::Nested(THandle handle)
{
    bool handled = false;
    {
        const TNestingScope nesting(eventDepth_);
        handled = handle();
    }
    if (eventDepth_ == 0)
        ReportChange();
    return handled;
}

bool TQuestionList::event(QEvent *event)
{
    return Nested([&] { return QListWidget::event(event); });
}

bool TQuestionList::viewportEvent(QEvent *event)
{
    return Nested([&] { return QListWidget::viewportEvent(event); });
}

void TQuestionList::keyPressEvent(QKeyEvent *event)
{
    const bool character = IsSearchCharacter(event);
    if (!character && !IsBackspace(event)) {
        QListWidget::keyPressEvent(event);
        return;
    }
    // The clock is one of ours: whatever fails here must not reach the toolkit's key handling.
    RunGuarded([&] { TypeAhead(event, character); });
}

void TQuestionList::TypeAhead(QKeyEvent *event, bool character)
{
    const qint64 now = clock_();
    if (lastKey_ && now - *lastKey_ >= kSearchInterval)
        search_.clear();
    lastKey_ = now;
    if (character)
        search_ += event->text();
    else
        search_.chop(1);
    event->accept();
    Search();
}

void TQuestionList::Search()
{
    // The selection changes quietly here; Searched() then reports the move once. An emptied
    // search goes back to the first question, which is then the one highlighted too: the
    // highlight never stays on an item the page no longer shows.
    if (search_.isEmpty()) {
        {
            const QSignalBlocker quiet(this);
            setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
        }
        emit Searched();
        return;
    }
    for (int row = 0; row < count(); ++row) {
        if (item(row)->text().startsWith(search_, Qt::CaseInsensitive)) {
            {
                const QSignalBlocker quiet(this);
                setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
            }
            emit Searched();
            return;
        }
    }
}

TPracticePage::TPracticePage(const TSeams &seams, QWidget *parent)
    : TPracticePage(seams, data::kPracticePicture, parent)
{
}

TPracticePage::TPracticePage(const TSeams &seams, std::span<const std::uint8_t> picture, QWidget *parent)
    : QWidget(parent)
    , TGuardedHandlers(seams.reportError)
{
    PageTitle(this, QStringLiteral("Oathmark: Practice Section"), 2)->setObjectName(QStringLiteral("Label2"));

    label4_ = FieldLabel(this, QString(), 2, 25, 727, 13, kMaroon);
    label4_->setObjectName(QStringLiteral("Label4"));

    image1_ = PlacedLabel(this, QString(), 4, 40, 113, 72);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setAccessibleName(QStringLiteral("The flag with the Statue of Liberty"));
    LoadPicture(picture);

    listBox1_ = new TQuestionList(seams.clock, seams.reportError, this);
    listBox1_->setObjectName(QStringLiteral("ListBox1"));
    listBox1_->setGeometry(120, 39, 609, 72);
    listBox1_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    listBox1_->setItemDelegate(new TFixedHeightDelegate(listBox1_));
    listBox1_->setUniformItemSizes(true);
    // Like the list box it stands for: long questions run out at the right edge (the chosen
    // one is shown in full below), no horizontal scroll bar.
    listBox1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listBox1_->setTextElideMode(Qt::ElideNone);
    for (std::string_view item : data::kPracticeItems)
        listBox1_->addItem(QString::fromStdString(Windows1252ToUtf8(item)));
    // Before any click the focus item is the first, and nothing is selected.
    listBox1_->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    listBox1_->setAccessibleName(QStringLiteral("Questions"));
    listBox1_->setAccessibleDescription(
        QStringLiteral("The 100 questions. Choose one, or type its number to jump to it."));

    FieldLabel(this, QStringLiteral("Type in what you think is the correct answer, then click the button at the bottom:"),
               6, 120, 412, 12)
        ->setObjectName(QStringLiteral("Label5"));

    memo1_ = new QPlainTextEdit(this);
    memo1_->setObjectName(QStringLiteral("Memo1"));
    memo1_->setGeometry(3, 134, kColumnWidth, 73);
    memo1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo1_->setTabChangesFocus(true);
    memo1_->setAccessibleName(QStringLiteral("Your answer"));
    memo1_->setAccessibleDescription(QStringLiteral("A place to write your answer; it is not checked or kept."));
    ShowFocusFrame(memo1_);

    label3_ = QuestionLabel(this, 3, 213, kColumnWidth, 16);
    label3_->setObjectName(QStringLiteral("Label3"));

    Bevel(this, "Bevel3", 3, 253, kColumnWidth, 97);

    // Created after the frame, so it lies above it.
    webBrowser2_ = new THtmlView(seams.openLink, this);
    webBrowser2_->setObjectName(QStringLiteral("WebBrowser2"));
    webBrowser2_->setGeometry(13, 259, 0, 57);
    SetShownWidth(webBrowser2_, 0);
    webBrowser2_->setAccessibleName(QStringLiteral("Correct answer"));
    ShowFocusFrame(webBrowser2_);

    bitBtn1_ = new QPushButton(QStringLiteral("click here to get the correct answer"), this);
    bitBtn1_->setObjectName(QStringLiteral("BitBtn1"));
    bitBtn1_->setGeometry(241, 365, 285, 21);
    bitBtn1_->setAutoDefault(true); // Enter presses it, as Space does
    bitBtn1_->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11, QFont::Bold));
    QPalette green = bitBtn1_->palette();
    green.setColor(QPalette::ButtonText, kGreen);
    bitBtn1_->setPalette(green);

    setTabOrder(listBox1_, memo1_);
    setTabOrder(memo1_, bitBtn1_);
    setTabOrder(bitBtn1_, webBrowser2_);

    // Every change of the selection by mouse or keyboard, a Ctrl-click that deselects included;
    // the type-ahead changes it quietly and reports once.
    connect(listBox1_, &TQuestionList::Chosen, this, Guarded([this] { ListBox1Click(); }));
    connect(listBox1_, &TQuestionList::Searched, this, Guarded([this] { ListBox1Click(); }));
    connect(bitBtn1_, &QPushButton::clicked, this, Guarded([this] { BitBtn1Click(); }));
}

void TPracticePage::LoadPicture(std::span<const std::uint8_t> bytes)
{
    // A picture that does not decode costs the page its picture, nothing else.
    try {
        const TDecodedImage decoded = DecodeJpeg(bytes);
        QImage image(decoded.width, decoded.height, QImage::Format_RGB32);
        const std::uint8_t *pixel = decoded.bgrx.data();
        for (int y = 0; y < decoded.height; ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < decoded.width; ++x, pixel += 4)
                line[x] = qRgb(pixel[2], pixel[1], pixel[0]);
        }
        picture_ = image;
        pictureError_.clear();
        image1_->setPixmap(QPixmap::fromImage(picture_));
        image1_->setAccessibleDescription(QString());
    } catch (const EJpegError &error) {
        picture_ = QImage();
        pictureError_ = QString::fromStdString(error.what()); // the decoder's words, for whoever mends it
        image1_->clear();
        image1_->setAccessibleDescription(
            QStringLiteral("The picture of the flag cannot be shown. Reinstall Oathmark to see it; the page works without it."));
    }
}

void TPracticePage::ListBox1Click()
{
    // The focus item decides, whether or not the click left it selected.
    const int i = std::max(0, listBox1_->currentRow());
    SetWrappedText(label3_, listBox1_->item(i)->text());
    label3_->setAccessibleName(label3_->text());
    SetShownWidth(webBrowser2_, 0);
    memo1_->clear();
    webBrowser2_->Navigate(ResolveContentPath(QStringLiteral("answers/%1.html").arg(i + 1)));
    label4_->setText(QString());
}

void TPracticePage::BitBtn1Click()
{
    SetShownSize(webBrowser2_, {kRevealedWidth, kRevealedHeight});
}

} // namespace oathmark::ui
