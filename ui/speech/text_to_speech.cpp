// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_to_speech.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include <memory>

namespace oathmark::ui {
namespace {

using TMakeSpeaker = ISpeaker *(*)(const QStringList &engines, TSpeechErrorHandler onError);

// Speaks nothing and says why.
class TMissingSpeaker final : public ISpeaker {
public:
    explicit TMissingSpeaker(QString why) : why_(std::move(why)) {}
    QString Unavailable() const override { return why_; }
    void Say(const QString &) override {}

private:
    QString why_;
};

// The speech module's maker, loaded from folder and never unloaded (the speakers it makes run
// its code); null, with the reason in why, when it cannot be loaded.
TMakeSpeaker LoadSpeechModule(const QString &folder, QString &why)
{
    QLibrary module(QDir(folder).filePath(QString::fromLatin1(kSpeechModule)));
    module.setLoadHints(QLibrary::PreventUnloadHint);
    const auto make = reinterpret_cast<TMakeSpeaker>(module.resolve("OathmarkMakeSpeaker"));
    if (!make)
        why = module.errorString();
    return make;
}

} // namespace

QString ProgramFolder()
{
    return QCoreApplication::applicationDirPath();
}

TSpeakerFactory TextToSpeechSpeakers(QString moduleFolder, QStringList engines)
{
    return [moduleFolder = std::move(moduleFolder), engines = std::move(engines)](
               TSpeechErrorHandler onError) -> std::unique_ptr<ISpeaker> {
        QString why;
        if (TMakeSpeaker make = LoadSpeechModule(moduleFolder, why))
            return std::unique_ptr<ISpeaker>(make(engines, std::move(onError)));
        qWarning("The speech module could not be loaded: %s", qPrintable(why)); // for whoever mends it
        return std::make_unique<TMissingSpeaker>(
            QStringLiteral("The speech part of Oathmark is missing or damaged. Reinstall Oathmark to hear the questions "
                           "read aloud."));
    };
}

} // namespace oathmark::ui
