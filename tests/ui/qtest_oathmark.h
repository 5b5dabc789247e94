// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "application.h"
#include "startup.h"

#include <QLocale>
#include <QStyleFactory>
#include <QTest>

// Runs a Qt Test object inside the program's own application object, prepared as at start-up,
// with the style and locale pinned so that results do not depend on the machine.
#define OATHMARK_QTEST_MAIN(TestObject)                                                                                \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        QLocale::setDefault(QLocale::c());                                                                             \
        oathmark::ui::TApplication application(argc, argv);                                                            \
        oathmark::ui::PrepareApplication(application);                                                                 \
        application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));                                         \
        TestObject test;                                                                                               \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
