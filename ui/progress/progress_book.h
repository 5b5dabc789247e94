// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "progress_lines.h"
#include "question_states.h"
#include "seams.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace oathmark::progress {
class TRecordFile;
}

namespace oathmark::ui {

// The learner's progress as the 2025 Interview page keeps it: their record read once, when
// the page is made, each answer appended as it is judged, and what the scheduler makes of it
// today. When the record cannot be kept, the page goes on and says why (Problem).
class TProgressBook {
public:
    // How many questions a review asks at most.
    static constexpr std::size_t kReviewLength = 20;

    TProgressBook(const TRecordFolder &folder, TDateSource dateNow);
    ~TProgressBook();
    TProgressBook(const TProgressBook &) = delete;
    TProgressBook &operator=(const TProgressBook &) = delete;

    // Why progress is not being kept, or empty while it is.
    QString Problem() const { return problem_; }
    // What the learner should know of their record as it was read (set aside, cut short).
    QStringList Notes() const { return notes_; }
    // Where the record lives; empty when there is no folder for it.
    QString RecordPath() const;

    // An answer judged (or counted by the learner); a later call for the same answer, with the
    // other count, is an overrule. NewAnswer starts the next one.
    void NewAnswer();
    void Counted(int question, bool right, progress::THow how, progress::TPractice practice);

    bool Test6520() const { return record_.test6520; }
    void SetTest6520(bool on);
    std::optional<QDate> InterviewDate() const;
    void SetInterviewDate(std::optional<QDate> date);
    // Deletes the record: afterwards nothing of it is on disk, and nothing is known. Returns
    // why it could not be deleted, or empty.
    QString Forget();

    int Today() const;
    static int DayOf(const QDate &date);
    static QDate DateOf(int day);
    const progress::TLearnerProgress &Progress() const { return progress_; }
    // The questions of the learner's test: all 128, or the 20 marked for 65/20.
    std::vector<int> Pool() const;
    std::vector<int> ReviewList() const;

private:
    void Append(const std::string &lines);

    TDateSource dateNow_;
    std::unique_ptr<progress::TRecordFile> file_;
    progress::TRecord record_;
    progress::TLearnerProgress progress_;
    QString problem_;
    QStringList notes_;
    std::optional<progress::TAnswer> current_; // the answer on display, once counted
};

} // namespace oathmark::ui
