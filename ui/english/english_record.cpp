// SPDX-License-Identifier: GPL-3.0-or-later
#include "english_record.h"

#include "calendar_day.h"
#include "record_file.h"

#include <QDateTime>
#include <QFileInfo>

#include <cstdlib>

namespace oathmark::ui {
namespace {

// The local time as the record keeps it, "2026-12-15T10:00:05+01:00".
std::string RecordTime(const QDateTime &now)
{
    const int offset = now.offsetFromUtc() / 60;
    const QString zone = QStringLiteral("%1%2:%3")
                             .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                             .arg(std::abs(offset) / 60, 2, 10, QLatin1Char('0'))
                             .arg(std::abs(offset) % 60, 2, 10, QLatin1Char('0'));
    return (now.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + zone).toStdString();
}

QString NotKept(const char *why)
{
    return QStringLiteral("Your English results are not being saved: %1. Oathmark tries again with your next answer.")
        .arg(QString::fromUtf8(why));
}

} // namespace

TEnglishRecord::TEnglishRecord(const TRecordFolder &folder, TDateSource dateNow) : dateNow_(std::move(dateNow))
{
    if (!folder) {
        problem_ = QStringLiteral("Your English results are not being saved: this window has no place for them.");
        return;
    }
    try {
        file_ = std::make_unique<progress::TRecordFile>(folder());
        results_ = file_->Load().record.english;
    } catch (const std::runtime_error &error) { // a TRecordError, also from the program's folder seam
        file_.reset();
        problem_ = QStringLiteral("Your English results are not being saved: %1. Put this right, then restart Oathmark.")
                       .arg(QString::fromUtf8(error.what()));
    }
}

TEnglishRecord::~TEnglishRecord() = default;

void TEnglishRecord::Add(const std::string &part, int item, bool right)
{
    const QDateTime now = dateNow_();
    const QDate date = now.date();
    progress::TEnglishResult result{RecordTime(now), progress::DayNumber(date.year(), date.month(), date.day()),
                                    part, std::to_string(item), right};
    results_.push_back(result);
    if (!file_)
        return;
    try {
        file_->Append(progress::EnglishLine(result));
        problem_.clear();
    } catch (const progress::TRecordError &error) {
        problem_ = NotKept(error.what());
    }
}

void TEnglishRecord::Reread()
{
    if (!file_)
        return;
    if (!QFileInfo::exists(QString::fromStdString(file_->Path()))) {
        results_.clear();
        return;
    }
    try {
        results_ = file_->Load().record.english;
    } catch (const progress::TRecordError &error) {
        problem_ = NotKept(error.what());
    }
}

QString TEnglishRecord::Summary() const
{
    auto latest = [&](const char *part) {
        std::size_t asked = 0, right = 0;
        for (auto result = results_.rbegin(); result != results_.rend() && asked < kLatest; ++result)
            if (result->part == part) {
                ++asked;
                right += result->right;
            }
        if (asked == 0)
            return QStringLiteral("%1 none yet").arg(QLatin1String(part));
        return QStringLiteral("%1 %2 of %3 right").arg(QLatin1String(part)).arg(right).arg(asked);
    };
    const QString summary = QStringLiteral("Your last tries: %1, %2.").arg(latest("reading"), latest("writing"));
    return problem_.isEmpty() ? summary : summary + QLatin1Char(' ') + problem_;
}

} // namespace oathmark::ui
