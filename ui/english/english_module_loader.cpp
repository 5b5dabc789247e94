// SPDX-License-Identifier: GPL-3.0-or-later
#include "english_module.h"


#include <QDir>
#include <QLabel>
#include <QLibrary>
#include <QVBoxLayout>

namespace oathmark::ui {

TEnglishPageMaker EnglishModulePages(QString moduleFolder)
{
    return [moduleFolder = std::move(moduleFolder)](const TSeams &seams) -> QWidget * {
        QLibrary module(QDir(moduleFolder).filePath(QString::fromLatin1(kEnglishModule)));
        module.setLoadHints(QLibrary::PreventUnloadHint);
        if (const auto make = reinterpret_cast<TMakeEnglishPage>(module.resolve(kEnglishPageMaker)))
            return make(seams);
        auto *page = new QWidget;
        page->setObjectName(QStringLiteral("EnglishMissing"));
        auto *layout = new QVBoxLayout(page);
        // The loader's reason names files and symbols: a learner cannot act on it, whoever mends it can.
        qWarning("The English Test module could not be loaded: %s", qPrintable(module.errorString()));
        auto *note = new QLabel(QStringLiteral("The English Test page is missing or damaged, so it cannot open. "
                                               "Reinstall Oathmark to practise reading and writing; the other pages "
                                               "still work."),
                                page);
        note->setObjectName(QStringLiteral("EnglishMissingNote"));
        note->setWordWrap(true);
        note->setTextFormat(Qt::PlainText);
        layout->addWidget(note);
        layout->addStretch();
        return page;
    };
}

} // namespace oathmark::ui
