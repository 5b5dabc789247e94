// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's floor: a bare window of the program's size with one QTextBrowser showing the
// same guide, quitting at the same point as the start-up probe.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(756, 428);
    auto *guide = new QTextBrowser(&window);
    guide->setGeometry(7, 56, 729, 329);
    window.show();
    QObject::connect(guide, &QTextBrowser::sourceChanged, &application, [guide] {
        guide->document()->documentLayout()->documentSize();
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
    guide->setSource(QUrl::fromLocalFile(QDir::current().absoluteFilePath(QStringLiteral("study/1.html"))));
    return application.exec();
}
