// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the learner's record: the input is the whole file as it lies on the disk.
//
// Properties checked on every input:
//   - ParseRecord either reads it or throws TUnreadableRecord, nothing else; what it reads holds
//     no more entries than the file has lines, and no more text than the file;
//   - every answer read is one the writer can hold: its question 1 to 128, its day the day of its
//     time, its how and practice named; every English result likewise;
//   - written again line by line (an answer the learner overruled as its answer and then its
//     overrule), the record reads back the same, with no line skipped and none torn;
//   - TRecordFile, given the bytes as its file: reads the same record, or sets the file aside
//     byte for byte and begins anew; an answer appended then reads back after all that was there
//     (a torn last line ended first), whatever the file held;
//   - memory and time stay bounded (libFuzzer's limits; the sanitizers for the rest).
// A violation prints what went wrong and aborts, so libFuzzer records the input.
//
// The files go to a scratch folder in /dev/shm where there is one: every append is flushed to the
// disk, and a fuzzing run on a real disk would be slow and wear it.

#include "calendar_day.h"
#include "progress_lines.h"
#include "record_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

using namespace oathmark::progress;

[[noreturn]] void Fail(const char *what)
{
    std::fprintf(stderr, "progress_record_fuzz: %s\n", what);
    std::abort();
}

bool SameAnswer(const TAnswer &a, const TAnswer &b)
{
    return a.time == b.time && a.day == b.day && a.question == b.question && a.right == b.right && a.how == b.how &&
           a.practice == b.practice;
}

bool SameEnglish(const TEnglishResult &a, const TEnglishResult &b)
{
    return a.time == b.time && a.day == b.day && a.part == b.part && a.item == b.item && a.right == b.right;
}

// What the record says, leaving out how its file was cut or what was skipped.
bool SameRecord(const TRecord &a, const TRecord &b)
{
    return std::equal(a.answers.begin(), a.answers.end(), b.answers.begin(), b.answers.end(), SameAnswer) &&
           std::equal(a.english.begin(), a.english.end(), b.english.begin(), b.english.end(), SameEnglish) &&
           a.test6520 == b.test6520 && a.interviewDay == b.interviewDay;
}

void CheckWhatWasRead(const TRecord &record, std::string_view text)
{
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    if (record.answers.size() + record.english.size() + static_cast<std::size_t>(record.skippedLines) > lines)
        Fail("more entries than lines");
    std::size_t held = 0;
    for (const TAnswer &answer : record.answers) {
        if (answer.question < 1 || answer.question > 128)
            Fail("an answer to a question outside 1 to 128");
        if (ParseTimeDay(answer.time) != answer.day)
            Fail("an answer's day is not the day of its time");
        if (answer.how < THow::Typed || answer.how > THow::Overruled || answer.practice < TPractice::Test2025 ||
            answer.practice > TPractice::One)
            Fail("an answer's how or practice is not one of its names");
        held += answer.time.size();
    }
    for (const TEnglishResult &result : record.english) {
        if (ParseTimeDay(result.time) != result.day)
            Fail("an English result's day is not the day of its time");
        held += result.time.size() + result.part.size() + result.item.size();
    }
    if (held > text.size())
        Fail("more text read than the file holds");
}

// The record written again, as the program writes each of its lines.
std::string Written(const TRecord &record)
{
    std::string text = HeaderLine();
    for (const TAnswer &answer : record.answers) {
        text += AnswerLine(answer);
        if (answer.how == THow::Overruled)
            text += OverruleLine(answer.time, answer.question, answer.right);
    }
    for (const TEnglishResult &result : record.english)
        text += EnglishLine(result);
    text += TestLine(record.test6520);
    text += InterviewLine(record.interviewDay);
    return text;
}

void CheckRoundTrip(const TRecord &record)
{
    std::string again;
    try {
        again = Written(record);
    } catch (const std::invalid_argument &why) {
        std::fprintf(stderr, "%s\n", why.what());
        Fail("the reader accepted what the writer cannot hold");
    }
    const TRecord reread = ParseRecord(again);
    if (!SameRecord(record, reread))
        Fail("the record written again does not read back the same");
    if (reread.skippedLines != 0 || reread.tornLastLine)
        Fail("the record written again has a skipped or torn line");
    if (Written(reread) != again)
        Fail("writing the record read back gives other bytes");
}

class TScratchFolder {
public:
    TScratchFolder()
    {
        const std::filesystem::path shm = "/dev/shm";
        const std::filesystem::path base = std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
        std::string pattern = (base / "oathmark-record-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            Fail("no scratch folder");
        path_ = pattern;
    }
    ~TScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    void Empty() const
    {
        for (const auto &entry : std::filesystem::directory_iterator(path_))
            std::filesystem::remove(entry.path());
    }
    const std::string &Path() const { return path_; }
    std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }

private:
    std::string path_;
};

std::string ReadAll(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::string &path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush())
        Fail("cannot write the scratch file");
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TAnswer AppendedAnswer()
{
    const std::string time = "2026-12-15T10:00:05+01:00";
    return {time, *ParseTimeDay(time), 77, true, THow::Shown, TPractice::Review};
}

// The file the program finds: read as ParseRecord reads it, or set aside whole; appended to after.
void CheckRecordFile(std::string_view text, const TRecord *parsed)
{
    static const TScratchFolder folder;
    folder.Empty();
    const std::string path = folder / TRecordFile::kFileName;
    WriteAll(path, text);

    std::string kept;
    {
        TRecordFile file(folder.Path());
        const TRecordFile::TLoaded loaded = file.Load();
        if (parsed) {
            if (!loaded.setAside.empty())
                Fail("a record ParseRecord reads was set aside");
            if (!SameRecord(loaded.record, *parsed) || loaded.record.tornLastLine != parsed->tornLastLine ||
                loaded.record.skippedLines != parsed->skippedLines)
                Fail("TRecordFile read other than ParseRecord");
            kept = std::string(text);
        } else {
            if (!text.empty() && (loaded.setAside.empty() || ReadAll(loaded.setAside) != text))
                Fail("an unreadable file was not set aside byte for byte");
            if (!loaded.record.answers.empty() || !loaded.record.english.empty())
                Fail("a new record begun with something in it");
            kept = HeaderLine();
        }
        if (ReadAll(path) != kept)
            Fail("reading the record changed it");
        file.Append(AnswerLine(AppendedAnswer()));
    }

    const std::string ended = kept.back() == '\n' ? kept : kept + '\n';
    const TRecord expected = ParseRecord(ended + AnswerLine(AppendedAnswer()));
    TRecordFile file(folder.Path());
    const TRecordFile::TLoaded again = file.Load();
    if (!again.setAside.empty())
        Fail("a record with an answer appended was set aside");
    if (!SameRecord(again.record, expected) || again.record.tornLastLine)
        Fail("the answer appended does not read back after what was there");
    if (again.record.answers.empty() || !SameAnswer(again.record.answers.back(), AppendedAnswer()))
        Fail("the answer appended is not the last one read");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    TRecord record;
    bool readable = true;
    try {
        record = ParseRecord(text);
    } catch (const TUnreadableRecord &) {
        readable = false;
    } catch (const std::exception &why) {
        std::fprintf(stderr, "%s\n", why.what());
        Fail("ParseRecord threw something other than TUnreadableRecord");
    }
    if (readable) {
        CheckWhatWasRead(record, text);
        CheckRoundTrip(record);
    }
    try {
        CheckRecordFile(text, readable && !text.empty() ? &record : nullptr);
    } catch (const TRecordError &why) {
        std::fprintf(stderr, "%s\n", why.what());
        Fail("the record file refused a file of ours in a folder of ours");
    }
    return 0;
}
