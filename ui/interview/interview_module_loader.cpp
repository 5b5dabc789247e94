// SPDX-License-Identifier: GPL-3.0-or-later
#include "interview_module.h"

#include <QDir>
#include <QLabel>
#include <QLibrary>
#include <QVBoxLayout>

namespace oathmark::ui {
namespace {

// The module's page maker, loaded from folder and never unloaded (its page and the connections
// it makes run the module's code); null, with the reason in why, when it cannot be loaded.
TMakeInterviewPage LoadInterviewModule(const QString &folder, QString &why)
{
    QLibrary module(QDir(folder).filePath(QString::fromLatin1(kInterviewModule)));
    module.setLoadHints(QLibrary::PreventUnloadHint);
    const auto make = reinterpret_cast<TMakeInterviewPage>(module.resolve(kInterviewPageMaker));
    if (!make)
        why = module.errorString();
    return make;
}

QString InterviewMissingText()
{
    return QStringLiteral("The 2025 Interview page is missing or damaged, so it cannot open. "
                          "Reinstall Oathmark to practise for the 2025 test; the other pages still work.");
}

// In place of the page: what is missing, in a sentence a screen reader reads like the rest.
QWidget *MissingPage(const QString &why)
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("InterviewMissing"));
    auto *layout = new QVBoxLayout(page);
    // The loader's reason names files and symbols: a learner cannot act on it, whoever mends it can.
    qWarning("The 2025 Interview module could not be loaded: %s", qPrintable(why));
    auto *note = new QLabel(InterviewMissingText(), page);
    note->setObjectName(QStringLiteral("InterviewMissingNote"));
    note->setWordWrap(true);
    note->setTextFormat(Qt::PlainText);
    note->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(note);
    layout->addStretch();
    return page;
}

} // namespace

TInterviewPageMaker InterviewModulePages(QString moduleFolder)
{
    return [moduleFolder = std::move(moduleFolder)](const TSeams &seams, TGuideOpener openGuide) -> QWidget * {
        QString why;
        TMakeInterviewPage make = LoadInterviewModule(moduleFolder, why);
        if (!make)
            return MissingPage(why);
        return make({seams, std::move(openGuide)});
    };
}

} // namespace oathmark::ui
