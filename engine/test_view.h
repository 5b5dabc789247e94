// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace oathmark {

// What the test run needs of the page that shows it. Texts are Windows-1252 bank text,
// except the rate text, which is UTF-8 (its decimal separator comes from the user's locale).
class ITestView {
public:
    virtual ~ITestView() = default;

    virtual void SetSubmitCaption(const std::string &text) = 0;
    // The "Question Number:" value, such as "3 of 10".
    virtual void SetPosition(const std::string &text) = 0;
    virtual void ShowQuestion(const std::string &question, const std::string &option1,
                              const std::string &option2, const std::string &option3,
                              const std::string &option4) = 0;
    virtual void SetCorrectSoFar(const std::string &text) = 0;
    virtual void ClearChoice() = 0;
    virtual void ShowRunning() = 0;
    virtual void ShowIdle() = 0;
    virtual void ShowFinished() = 0;
    virtual void SetSummary(std::int32_t asked, std::int32_t correct, std::int32_t incorrect,
                            const std::string &rateText) = 0;
    // Shows the report file, a path relative to the working folder.
    virtual void ShowReport(const std::string &path) = 0;
    virtual void HideNote() = 0;
    virtual void SetLengthText(const std::string &text) = 0;
};

} // namespace oathmark
