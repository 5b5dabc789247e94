// SPDX-License-Identifier: GPL-3.0-or-later
#include "html_view.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QTextDocument>

namespace oathmark {

THtmlView::THtmlView(QWidget *parent)
    : QTextBrowser(parent)
    , externalOpener_([](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
    setMinimumSize(0, 0);
    setTabChangesFocus(true);
    // Web and mail links go to the user's browser or mail program; file links and
    // in-page anchors stay in the view.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &THtmlView::FollowLink);
}

void THtmlView::FollowLink(const QUrl &link)
{
    if (link.isLocalFile() || link.isRelative())
        setSource(source().resolved(link));
    else
        externalOpener_(link);
}

void THtmlView::Navigate(const QString &path)
{
    const QUrl url = QUrl::fromLocalFile(path);
    if (url == source())
        reload();
    else
        setSource(url, QTextDocument::HtmlResource);
}

QString THtmlView::CurrentPath() const
{
    return source().toLocalFile();
}

QVariant THtmlView::loadResource(int type, const QUrl &name)
{
    if (type == QTextDocument::HtmlResource && name.isLocalFile()) {
        // A page that is far too large, or not text at all, would stall the window or fill it
        // with noise; it is named in a short page instead.
        const QFileInfo file(name.toLocalFile());
        if (file.isFile() && file.size() > kLargestPage)
            return UnusablePageHtml(file.filePath(), QStringLiteral("It is too large to show (%1 MB).")
                                                         .arg(file.size() / (1024 * 1024)));
        QVariant resource = QTextBrowser::loadResource(type, name);
        if (!resource.isValid())
            return MissingPageHtml(file.filePath());
        if (resource.userType() == QMetaType::QByteArray && resource.toByteArray().contains('\0'))
            return UnusablePageHtml(file.filePath(), QStringLiteral("It is not a text page."));
        return resource;
    }
    QVariant resource = QTextBrowser::loadResource(type, name);
    if (type == QTextDocument::HtmlResource && !resource.isValid())
        return MissingPageHtml(name.toString());
    return resource;
}

QString MissingPageHtml(const QString &path)
{
    const QFileInfo file(path);
    const QString reason = !file.exists()   ? QStringLiteral("The file does not exist.")
                           : file.isDir()   ? QStringLiteral("It is a folder, not a page.")
                                            : QStringLiteral("The file cannot be read.");
    return UnusablePageHtml(path, reason);
}

QString UnusablePageHtml(const QString &path, const QString &reason)
{
    return QStringLiteral("<html><body style=\"font-family: Verdana; font-size: 12px\">"
                          "<p style=\"color: #800000; font-weight: bold\">This page is not available.</p>"
                          "<p>Oathmark could not open <b>%1</b>. %2</p>"
                          "<p>Start Oathmark from the folder that holds its <i>study</i> and <i>answers</i> "
                          "folders.</p></body></html>")
        .arg(path.toHtmlEscaped(), reason);
}

} // namespace oathmark
