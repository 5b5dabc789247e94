// SPDX-License-Identifier: GPL-3.0-or-later
#include "html_view.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QTextDocument>

namespace oathmark {

THtmlView::THtmlView(QWidget *parent)
    : QTextBrowser(parent)
{
    setMinimumSize(0, 0);
    setTabChangesFocus(true);
    // Web and mail links go to the user's browser or mail program; file links and
    // in-page anchors stay in the view.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl &link) {
        if (link.isLocalFile() || link.isRelative())
            setSource(source().resolved(link));
        else
            QDesktopServices::openUrl(link);
    });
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
    QVariant resource = QTextBrowser::loadResource(type, name);
    if (type == QTextDocument::HtmlResource && !resource.isValid())
        return MissingPageHtml(name.isLocalFile() ? name.toLocalFile() : name.toString());
    return resource;
}

QString MissingPageHtml(const QString &path)
{
    const QFileInfo file(path);
    const QString reason = !file.exists()   ? QStringLiteral("The file does not exist.")
                           : file.isDir()   ? QStringLiteral("It is a folder, not a page.")
                                            : QStringLiteral("The file cannot be read.");
    return QStringLiteral("<html><body style=\"font-family: Verdana; font-size: 12px\">"
                          "<p style=\"color: #800000; font-weight: bold\">This page is not available.</p>"
                          "<p>Oathmark could not open <b>%1</b>. %2</p>"
                          "<p>Start Oathmark from the folder that holds its <i>study</i> and <i>answers</i> "
                          "folders.</p></body></html>")
        .arg(path.toHtmlEscaped(), reason);
}

} // namespace oathmark
