// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "test_view.h"

#include <deque>
#include <string>
#include <vector>

namespace oathmark::testing {

// Keeps what the page would show, and a log of the state calls in order.
class RecordingView final : public ITestView {
public:
    void SetSubmitCaption(const std::string &text) override { submitCaption = text; }
    void SetPosition(const std::string &text) override { position = text; }
    void ShowQuestion(const std::string &q, const std::string &o1, const std::string &o2, const std::string &o3,
                      const std::string &o4) override
    {
        question = q;
        options = {o1, o2, o3, o4};
        ++questionsShown;
    }
    void SetCorrectSoFar(const std::string &text) override { correctSoFar = text; }
    void ClearChoice() override { ++choiceCleared; }
    void ShowRunning() override { calls.push_back("running"); state = "running"; }
    void ShowIdle() override { calls.push_back("idle"); state = "idle"; }
    void ShowFinished() override { calls.push_back("finished"); state = "finished"; }
    void SetSummary(std::int32_t a, std::int32_t c, std::int32_t i, const std::string &rate) override
    {
        asked = a;
        correct = c;
        incorrect = i;
        rateText = rate;
    }
    void ShowReport(const std::string &path) override { calls.push_back("report " + path); reportPath = path; }
    void HideNote() override { calls.push_back("hide note"); noteHidden = true; }
    void SetLengthText(const std::string &text) override { lengthText = text; ++lengthReplaced; }

    std::string submitCaption = "Submit";
    std::string position, question, correctSoFar, rateText, reportPath, lengthText = "5", state = "idle";
    std::vector<std::string> options = {"", "", "", ""};
    std::vector<std::string> calls;
    int questionsShown = 0, choiceCleared = 0, lengthReplaced = 0;
    std::int32_t asked = -1, correct = -1, incorrect = -1;
    bool noteHidden = false;
};

} // namespace oathmark::testing
