// SPDX-License-Identifier: GPL-3.0-or-later
#include "link_announcer.h"

#include <QEvent>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

namespace oathmark {
namespace {

// Longer link texts are cut short in what is said.
constexpr qsizetype kLongestSaidLink = 200;

// Keeps one view's description: its own, or the focused link.
class TLinkAnnouncer final : public QObject {
public:
    explicit TLinkAnnouncer(QTextBrowser *view) : QObject(view), view_(view)
    {
        // The toolkit signals nothing when Tab moves onto a link: the view is looked at once a
        // key has done its work (its release), and when a page or the focus comes or goes.
        view->installEventFilter(this);
        connect(view, &QTextBrowser::sourceChanged, this, &TLinkAnnouncer::Update);
        connect(view, &QTextBrowser::textChanged, this, &TLinkAnnouncer::Update);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A view being destroyed is a QTextBrowser no more by the time its focus goes.
        if (!qobject_cast<QTextBrowser *>(watched))
            return QObject::eventFilter(watched, event);
        switch (event->type()) {
        case QEvent::KeyPress: // auto-repeat may hold the release back
            QMetaObject::invokeMethod(this, &TLinkAnnouncer::Update, Qt::QueuedConnection);
            break;
        case QEvent::KeyRelease:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            Update();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Update()
    {
        const QString shown = view_->accessibleDescription();
        if (shown != said_)
            own_ = shown; // its owner set a description of its own meanwhile
        const QString link = FocusedLinkText(*view_);
        said_ = link.isEmpty() ? own_ : QStringLiteral("Link: ") + link;
        if (said_ != shown)
            view_->setAccessibleDescription(said_);
    }

    QTextBrowser *view_;
    QString own_;
    QString said_;
};

} // namespace

void AnnounceFocusedLinks(QTextBrowser *view)
{
    new TLinkAnnouncer(view);
}

QString FocusedLinkText(const QTextBrowser &view)
{
    const QTextCursor cursor = view.textCursor();
    if (!cursor.hasSelection())
        return {};
    // The toolkit selects the whole anchor when Tab moves onto a link.
    QTextCursor inside(view.document());
    inside.setPosition(cursor.selectionStart() + 1);
    const QTextCharFormat format = inside.charFormat();
    if (!format.isAnchor())
        return {};
    QString text = cursor.selectedText().simplified();
    text.remove(QChar::ObjectReplacementCharacter); // a picture in the link
    text = text.trimmed();
    if (text.isEmpty())
        text = format.anchorHref();
    return text.size() <= kLongestSaidLink ? text : text.left(kLongestSaidLink - 1) + QChar(0x2026);
}

} // namespace oathmark
