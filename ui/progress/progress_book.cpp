// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress_book.h"

#include "calendar_day.h"
#include "civics_2025.h"
#include "record_file.h"

#include <QDateTime>

#include <cstdlib>

namespace oathmark::ui {
namespace {

QString FromStd(const std::string &text)
{
    return QString::fromStdString(text);
}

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

} // namespace

TProgressBook::TProgressBook(const TRecordFolder &folder, TDateSource dateNow) : dateNow_(std::move(dateNow))
{
    if (!folder) {
        problem_ = QStringLiteral("Your answers are not being saved: this window has no place for them.");
        return;
    }
    try {
        file_ = std::make_unique<progress::TRecordFile>(folder());
        progress::TRecordFile::TLoaded loaded = file_->Load();
        record_ = std::move(loaded.record);
        progress_.AddAll(record_.answers);
        if (!loaded.setAside.empty())
            notes_ << QStringLiteral("Your earlier record could not be read (%1). It is kept, untouched, at %2. "
                                     "A new record has begun.")
                          .arg(FromStd(loaded.setAsideWhy), FromStd(loaded.setAside));
        if (record_.tornLastLine)
            notes_ << QStringLiteral("The last answer in your record was cut short when Oathmark stopped; it is "
                                     "left out.");
        if (record_.skippedLines > 0)
            notes_ << (record_.skippedLines == 1
                           ? QStringLiteral("1 line of your record could not be read and is left out.")
                           : QStringLiteral("%1 lines of your record could not be read and are left out.")
                                 .arg(record_.skippedLines));
    } catch (const std::runtime_error &error) { // a TRecordError, also from the program's folder seam
        problem_ = QStringLiteral("Your answers are not being saved. %1. Put this right, then restart Oathmark.")
                       .arg(FromStd(error.what()));
    }
}

TProgressBook::~TProgressBook() = default;

QString TProgressBook::RecordPath() const
{
    return file_ ? FromStd(file_->Path()) : QString();
}

void TProgressBook::Append(const std::string &lines)
{
    if (!file_)
        return;
    try {
        file_->Append(lines);
        problem_.clear();
    } catch (const progress::TRecordError &error) {
        problem_ = QStringLiteral("Your answers are not being saved. %1. Oathmark tries again with your next answer.")
                       .arg(FromStd(error.what()));
    }
}

void TProgressBook::NewAnswer()
{
    current_.reset();
}

void TProgressBook::Counted(int question, bool right, progress::THow how, progress::TPractice practice)
{
    if (current_ && current_->question == question) {
        if (current_->right == right)
            return;
        // The learner overrules the verdict, or changes their own count: a line that supersedes.
        Append(progress::OverruleLine(current_->time, question, right));
        current_->right = right;
        if (current_->how == progress::THow::Typed)
            current_->how = progress::THow::Overruled;
        record_.answers.back() = *current_;
    } else {
        const QDateTime now = dateNow_();
        current_ = progress::TAnswer{RecordTime(now), DayOf(now.date()), question, right, how, practice};
        Append(progress::AnswerLine(*current_));
        record_.answers.push_back(*current_);
        progress_.Add(*current_);
        return;
    }
    // The memory of a question follows from all its answers: taken in again, the overrule too.
    progress_.Clear();
    progress_.AddAll(record_.answers);
}

void TProgressBook::SetTest6520(bool on)
{
    if (record_.test6520 == on)
        return;
    record_.test6520 = on;
    Append(progress::TestLine(on));
}

std::optional<QDate> TProgressBook::InterviewDate() const
{
    if (!record_.interviewDay)
        return std::nullopt;
    return DateOf(*record_.interviewDay);
}

void TProgressBook::SetInterviewDate(std::optional<QDate> date)
{
    const std::optional<int> day = date ? std::optional<int>(DayOf(*date)) : std::nullopt;
    if (record_.interviewDay == day)
        return;
    record_.interviewDay = day;
    Append(progress::InterviewLine(day));
}

QString TProgressBook::Forget()
{
    if (file_) {
        try {
            file_->Forget();
        } catch (const progress::TRecordError &error) {
            return FromStd(error.what());
        }
    }
    notes_.clear();
    record_ = progress::TRecord();
    progress_.Clear();
    current_.reset();
    return {};
}

int TProgressBook::Today() const
{
    return DayOf(dateNow_().date());
}

int TProgressBook::DayOf(const QDate &date)
{
    return progress::DayNumber(date.year(), date.month(), date.day());
}

QDate TProgressBook::DateOf(int day)
{
    const progress::TCalendarDate date = progress::CalendarDate(day);
    return QDate(date.year, date.month, date.day);
}

std::vector<int> TProgressBook::Pool() const
{
    std::vector<int> pool;
    for (const data::TCivicsQuestion &question : data::CivicsQuestions2025())
        if (!record_.test6520 || question.mark6520)
            pool.push_back(question.number);
    return pool;
}

std::vector<int> TProgressBook::ReviewList() const
{
    return progress_.ReviewOrder(Pool(), Today(), kReviewLength);
}

} // namespace oathmark::ui
