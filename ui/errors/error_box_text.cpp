// SPDX-License-Identifier: GPL-3.0-or-later
#include "error_box_text.h"

#include <QClipboard>
#include <QGuiApplication>

namespace oathmark::ui {
namespace {

constexpr QChar kZeroWidthSpace(0x200B);

} // namespace

QString WithBreakOpportunities(const QString &message)
{
    if (message.contains(kZeroWidthSpace))
        return message;
    QString text;
    text.reserve(message.size() + message.size() / kUnbrokenRun);
    qsizetype run = 0;
    for (qsizetype i = 0; i < message.size(); ++i) {
        const QChar c = message.at(i);
        text += c;
        run = c.isSpace() ? 0 : run + 1;
        // Never between the halves of a surrogate pair, nor at the very end.
        if (run >= kUnbrokenRun && !c.isHighSurrogate() && i + 1 < message.size()) {
            text += kZeroWidthSpace;
            run = 0;
        }
    }
    return text;
}

void CopiedWithoutBreakOpportunities(QObject *owner, const QString &message)
{
    if (message.contains(kZeroWidthSpace))
        return; // none were put in
    QClipboard *clipboard = QGuiApplication::clipboard();
    const auto strip = [clipboard](QClipboard::Mode mode) {
        const QString copied = clipboard->text(mode);
        if (copied.contains(kZeroWidthSpace))
            clipboard->setText(QString(copied).remove(kZeroWidthSpace), mode);
    };
    QObject::connect(clipboard, &QClipboard::dataChanged, owner, [strip] { strip(QClipboard::Clipboard); });
    QObject::connect(clipboard, &QClipboard::selectionChanged, owner, [strip] { strip(QClipboard::Selection); });
}

} // namespace oathmark::ui
