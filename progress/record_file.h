// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "progress_lines.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace oathmark::progress {

// Why the record cannot be read or kept, in words for the learner ("the disk is full").
class TRecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The learner's record, one file in their state folder. Every line is appended with one write
// (the file is opened to append, so two windows writing at once both keep every line whole)
// and flushed to the disk before Append returns. The file is the user's alone (0600), never
// opened through a symbolic link, and never rewritten: a file that cannot be read is renamed
// aside, untouched.
class TRecordFile {
public:
    static constexpr std::string_view kFileName = "progress.txt";
    // Larger than ten years of daily study; a larger file is set aside, not read.
    static constexpr long long kLargestRecord = 64LL << 20;

    struct TLoaded {
        TRecord record;
        std::string setAside;     // where a file that could not be read was moved, or empty
        std::string setAsideWhy;  // why it could not be read
    };

    // The folder must exist and be checked (PrepareStateFolder).
    explicit TRecordFile(std::string folder);
    ~TRecordFile();
    TRecordFile(const TRecordFile &) = delete;
    TRecordFile &operator=(const TRecordFile &) = delete;

    // Reads the record, beginning a new one (its version line only) where there is none. Throws
    // TRecordError when it can be neither read nor begun.
    TLoaded Load();
    // Appends whole lines, each ending in a line break, and flushes them to the disk. Throws
    // TRecordError when they may not be kept.
    void Append(std::string_view lines);
    // Deletes the record; the next Append begins a new one. Throws TRecordError.
    void Forget();

    const std::string &Path() const { return path_; }

private:
    enum class TRead;

    int Folder();
    TRead ReadWhole(std::string &text);
    int OpenExisting(int flags);
    void Begin();
    std::string SetAside();
    void CloseAppending();
    bool AppendingToTheRecord();

    std::string folder_;
    std::string path_;
    int folderFd_ = -1;
    int appendFd_ = -1;
    bool needsLineEnd_ = false; // the file may end inside a line: end it before the next
};

} // namespace oathmark::progress
