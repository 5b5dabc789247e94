// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "progress_lines.h"
#include "seams.h"

#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace oathmark::progress {
class TRecordFile;
}

namespace oathmark::ui {

// The English Test's share of the learner's record: read when the page is made and again each
// time it is shown (the 2025 Interview page may have forgotten the record meanwhile), each
// sentence's result appended as it is given (an "english" line), and how the last few went.
// When the record cannot be kept, the page goes on and says why.
class TEnglishRecord {
public:
    // How many of the latest sentences of each part the page sums up.
    static constexpr std::size_t kLatest = 10;

    TEnglishRecord(const TRecordFolder &folder, TDateSource dateNow);
    ~TEnglishRecord();
    TEnglishRecord(const TEnglishRecord &) = delete;
    TEnglishRecord &operator=(const TEnglishRecord &) = delete;

    // part: "reading" or "writing"; item: the sentence's number in its part of the sentences file.
    void Add(const std::string &part, int item, bool right);
    // Reads the record again: what another page did to it since counts from now on. A record
    // that is gone (forgotten) is empty, and is not begun anew until the next result.
    void Reread();
    // "Your last tries: reading 3 of 4 right, writing none yet." or why nothing is kept.
    QString Summary() const;

private:
    TDateSource dateNow_;
    std::unique_ptr<progress::TRecordFile> file_;
    std::vector<progress::TEnglishResult> results_;
    QString problem_;
};

} // namespace oathmark::ui
