// SPDX-License-Identifier: GPL-3.0-or-later
// How bytes meant to be UTF-8 (error messages, file names) are shown.
#include "qtest_oathmark.h"
#include "shown_text.h"

using namespace oathmark;

class ShownTextTest : public QObject {
    Q_OBJECT
private slots:
    void messagesShowFileNamesThatAreNotUtf8_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << QByteArray("/tmp/study") << "/tmp/study";
        QTest::newRow("accented UTF-8") << QByteArray("/tmp/caf\xC3\xA9") << "/tmp/caf\u00E9";
        QTest::newRow("Latin-1 byte") << QByteArray("/tmp/caf\xE9/x") << "/tmp/caf\\xE9/x";
        QTest::newRow("lone continuation") << QByteArray("a\x80" "b") << "a\\x80b";
        QTest::newRow("overlong slash") << QByteArray("a\xC0\xAF" "b") << "a\\xC0\\xAFb";
        QTest::newRow("cut short") << QByteArray("a\xE2\x82") << "a\\xE2\\x82";
    }
    void messagesShowFileNamesThatAreNotUtf8()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        QCOMPARE(ShownText(bytes), shown);
    }

};

OATHMARK_QTEST_MAIN(ShownTextTest)
#include "shown_text_test.moc"
