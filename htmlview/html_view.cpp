// SPDX-License-Identifier: GPL-3.0-or-later
#include "html_view.h"

#include "content_file.h"
#include "native_path.h"
#include "page_text.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTextDocument>

#include <new>
#include <utility>

namespace oathmark {
namespace {

// A picture larger than this on either side is not decoded (a few bytes can claim any size).
constexpr int kLargestPictureSide = 4096;

// What a resource that is not to be read resolves to. It must not be a null QVariant: for that
// the document would go and read the file itself, unchecked.
QVariant Nothing()
{
    return QVariant(QByteArray());
}

QString PathOf(const QUrl &url)
{
    return QDir::cleanPath(url.toLocalFile());
}

// The page's text as UTF-8: a charset only the toolkit knows is decoded by it.
std::string DecodePage(const QByteArray &bytes)
{
    const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const TEncodingChoice choice = ChooseEncoding(view);
    if (choice.encoding != TPageEncoding::Declared)
        return DecodeToUtf8(view, choice);
    QStringDecoder decoder(choice.declaredName.c_str());
    if (!decoder.isValid())
        return DecodeUndeclared(view);
    return QString(decoder(bytes)).toStdString();
}

} // namespace

THtmlView::THtmlView(QWidget *parent)
    : THtmlView(TLinkOpener(), parent)
{
}

THtmlView::THtmlView(TLinkOpener openLink, QWidget *parent)
    : QTextBrowser(parent)
    , openLink_(std::move(openLink))
{
    setMinimumSize(0, 0);
    setTabChangesFocus(true);
    // Links are followed here, under the rules of FollowLink.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &THtmlView::FollowLink);
}

bool IsExternalLink(const QUrl &link)
{
    const QString scheme = link.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto");
}

bool IsContentLink(const QUrl &link)
{
    if (!link.isLocalFile())
        return false;
    const QString folder = WorkingFolder().shown;
    const QString path = PathOf(link);
    const auto inside = [&](const char *name) {
        return path.startsWith(QDir::cleanPath(folder + QLatin1Char('/') + QLatin1String(name)) + QLatin1Char('/'));
    };
    return inside("study") || inside("answers") || path == QDir::cleanPath(folder + QStringLiteral("/result.html"));
}

void THtmlView::FollowLink(const QUrl &link)
{
    if (IsExternalLink(link)) {
        // A link the desktop cannot open is not reported.
        if (openLink_)
            openLink_(link);
        return;
    }
    const QUrl target = source().resolved(link);
    const bool samePage = target.adjusted(QUrl::RemoveFragment) == source().adjusted(QUrl::RemoveFragment);
    if (!samePage && !IsContentLink(target))
        return;
    // Called from the toolkit's signal: nothing may escape from here. Pages are read by
    // loadResource, which names every failure; only running out of memory is left.
    try {
        setSource(target);
    } catch (const std::bad_alloc &) {
        ShowNote(QStringLiteral("There is not enough memory to show this page."));
    }
}

void THtmlView::Navigate(const QString &path)
{
    const QUrl url = QUrl::fromLocalFile(path);
    if (url == source())
        reload();
    else
        setSource(url, QTextDocument::HtmlResource);
}

void THtmlView::ShowNote(const QString &text)
{
    setHtml(QStringLiteral("<p style=\"font-family: Verdana; font-size: 12px\">%1</p>").arg(text.toHtmlEscaped()));
}

QString THtmlView::CurrentPath() const
{
    return source().toLocalFile();
}

void THtmlView::keyPressEvent(QKeyEvent *event)
{
    // Ctrl+Home and Ctrl+End go to the top and the bottom of the page, as in any reader: the
    // toolkit moves only a text cursor with them, which a read-only view does not show. The
    // cursor goes there too, so that Tab then walks the links from there.
    const bool top = event->matches(QKeySequence::MoveToStartOfDocument);
    if (top || event->matches(QKeySequence::MoveToEndOfDocument)) {
        QTextCursor cursor = textCursor();
        cursor.movePosition(top ? QTextCursor::Start : QTextCursor::End);
        setTextCursor(cursor);
        verticalScrollBar()->triggerAction(top ? QAbstractSlider::SliderToMinimum : QAbstractSlider::SliderToMaximum);
        event->accept();
        return;
    }
    QTextBrowser::keyPressEvent(event);
}

void THtmlView::doSetSource(const QUrl &name, QTextDocument::ResourceType type)
{
    pictureBytesInPage_ = 0;
    QTextBrowser::doSetSource(name, type);
}

QVariant THtmlView::loadResource(int type, const QUrl &name)
{
    // Called by the toolkit in the middle of its own work: nothing may escape from here.
    try {
        switch (type) {
        case QTextDocument::HtmlResource:
            return LoadPage(name);
        case QTextDocument::ImageResource:
            return LoadPicture(name);
        case QTextDocument::StyleSheetResource:
            return LoadStyleSheet(name);
        default:
            return Nothing();
        }
    } catch (const std::bad_alloc &) {
        if (type == QTextDocument::HtmlResource)
            return UnusablePageHtml(name.toString(), QStringLiteral("There is not enough memory to show it."));
    } catch (...) {
        if (type == QTextDocument::HtmlResource)
            return UnusablePageHtml(name.toString(), QStringLiteral("It could not be read."));
    }
    return Nothing();
}

QVariant THtmlView::LoadPage(const QUrl &name)
{
    if (!name.isLocalFile())
        return UnusablePageHtml(name.toString(), QStringLiteral("Only pages on this computer are shown."));
    const QString path = PathOf(name);
    QByteArray bytes;
    QString reason;
    if (!ReadContentFile(NativePath(path), kLargestPage, bytes, reason))
        return UnusablePageHtml(path, reason);
    std::string html;
    std::string refusal;
    if (!PrepareDecodedPage(DecodePage(bytes), html, refusal))
        return UnusablePageHtml(path, QString::fromStdString(refusal));
    return QString::fromStdString(html);
}

QVariant THtmlView::LoadPicture(const QUrl &name)
{
    if (!name.isLocalFile())
        return Nothing();
    QByteArray bytes;
    QString reason;
    if (!ReadContentFile(NativePath(PathOf(name)), kLargestPicture, bytes, reason))
        return Nothing();
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kLargestPictureSide || size.height() > kLargestPictureSide)
        return Nothing();
    const qint64 decodedBytes = 4LL * size.width() * size.height();
    if (pictureBytesInPage_ + decodedBytes > kLargestPicturesInPage)
        return Nothing();
    QImage picture = reader.read();
    if (picture.isNull())
        return Nothing();
    pictureBytesInPage_ += picture.sizeInBytes();
    return picture;
}

QVariant THtmlView::LoadStyleSheet(const QUrl &name)
{
    if (!name.isLocalFile())
        return Nothing();
    QByteArray bytes;
    QString reason;
    if (!ReadContentFile(NativePath(PathOf(name)), kLargestStyleSheet, bytes, reason))
        return Nothing();
    return QString::fromStdString(DecodePage(bytes));
}

QString UnusablePageHtml(const QString &path, const QString &reason)
{
    return QStringLiteral("<html><body style=\"font-family: Verdana; font-size: 12px\">"
                          "<p style=\"color: #800000; font-weight: bold\">This page is not available.</p>"
                          "<p>Oathmark could not open <b>%1</b>. %2</p>"
                          "<p>Start Oathmark from the folder that holds its <i>study</i> and <i>answers</i> "
                          "folders.</p></body></html>")
        .arg(path.toHtmlEscaped(), reason.toHtmlEscaped());
}

} // namespace oathmark
