// SPDX-License-Identifier: GPL-3.0-or-later
// The hyperlink label: what it opens, and its hover look.
#include "qtest_oathmark.h"
#include "url_label.h"

using namespace oathmark;
using namespace oathmark::ui;

class UrlLabelTest : public QObject {
    Q_OBJECT
private slots:
    void urlLabelOpensTheTrimmedTarget()
    {
        oathmark::test::TLinkRecorder links;
        TAsUrlLabel label(links.Opener());
        label.resize(120, 13);
        int clicks = 0;
        connect(&label, &TAsUrlLabel::clicked, [&] { QCOMPARE(links.opened.size(), clicks++); });
        label.SetCaption(QStringLiteral("mail us"));
        label.SetUrl(QStringLiteral(" \t\nmailto:someone@example.org \r\x01"));
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        QTest::mouseClick(&label, Qt::LeftButton);
        QCOMPARE(clicks, 1);
        QCOMPARE(links.opened, QList<QUrl>{QUrl(QStringLiteral("mailto:someone@example.org"))});
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&label, &leave);
        QCOMPARE(label.text(), QStringLiteral("mail us"));
        QCOMPARE(TAsUrlLabel::TrimmedTarget(QStringLiteral("\x20\x1f https://x.example/ \x7f")),
                 QStringLiteral("https://x.example/ \x7f"));
    }

    void urlLabelHoverLookComesBackOnLeave()
    {
        oathmark::test::TLinkRecorder links;
        TAsUrlLabel label(links.Opener());
        label.resize(120, 13);
        label.SetCaption(QStringLiteral("caption"));
        label.SetHoverCaption(QStringLiteral("hover"));
        label.SetHoverColor(Qt::blue);
        label.setAlignment(Qt::AlignRight);
        const QColor normal = label.palette().color(QPalette::WindowText);
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(&label, &enter);
        QCOMPARE(label.text(), QStringLiteral("hover"));
        QCOMPARE(label.palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(label.alignment(), Qt::AlignLeft | Qt::AlignTop);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&label, &leave);
        QCOMPARE(label.text(), QStringLiteral("caption"));
        QCOMPARE(label.palette().color(QPalette::WindowText), normal);
        QCOMPARE(label.alignment(), Qt::AlignRight);
        QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
    }
};

OATHMARK_QTEST_MAIN(UrlLabelTest)
#include "url_label_test.moc"
