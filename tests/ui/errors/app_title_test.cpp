// SPDX-License-Identifier: GPL-3.0-or-later
// The error box's caption from the program file's name, and the full stop its message gets.
#include "app_title.h"
#include "qtest_oathmark.h"

using namespace oathmark::ui;

class AppTitleTest : public QObject {
    Q_OBJECT
private slots:
    void titleAndFullStopRules_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << "oathmark" << "oathmark";
        QTest::newRow("folder and extension") << "/opt/x/OathMark.Bin" << "Oathmark";
        QTest::newRow("first dot ends it") << "./build/OATH.MARK.exe" << "Oath";
        QTest::newRow("relative") << "bin/Quiz" << "Quiz";
        QTest::newRow("single letter") << "Q" << "Q";
    }
    void titleAndFullStopRules()
    {
        QFETCH(QString, input);
        QFETCH(QString, title);
        QCOMPARE(ApplicationTitle(input), title);
    }

    void fullStopRule_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "Stream write error" << "Stream write error.";
        QTest::newRow("quote") << "'abc' is not a valid integer value" << "'abc' is not a valid integer value.";
        QTest::newRow("full stop") << "Done." << "Done.";
        QTest::newRow("closing quote sorts before") << "file \"x\"" << "file \"x\"";
        QTest::newRow("digit") << "Error 5" << "Error 5.";
        QTest::newRow("bracket") << "(5)" << "(5)";
        QTest::newRow("empty") << "" << "";
    }
    void fullStopRule()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ErrorBoxMessage(message), shown);
    }
};

OATHMARK_QTEST_MAIN(AppTitleTest)
#include "app_title_test.moc"
