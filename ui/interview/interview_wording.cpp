// SPDX-License-Identifier: GPL-3.0-or-later
#include "interview_wording.h"

#include "dated_office_wording.h"

#include <QStringList>

namespace oathmark::ui {

QString OnOneLine(const QString &text)
{
    const auto breaksLine = [](QChar c) {
        return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x85) || c == QChar::LineSeparator
               || c == QChar::ParagraphSeparator;
    };
    QString line;
    line.reserve(text.size());
    bool inBreak = false;
    for (const QChar c : text) {
        if (breaksLine(c)) {
            while (!line.isEmpty() && line.back().isSpace())
                line.chop(1);
            inBreak = true;
            continue;
        }
        if (inBreak && c.isSpace())
            continue;
        if (inBreak && !line.isEmpty())
            line += u' ';
        inBreak = false;
        line += c;
    }
    return line;
}
namespace {

QString FromData(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Escaped(std::string_view text)
{
    return FromData(text).toHtmlEscaped();
}

QString Tally(int right, int wrong)
{
    return QStringLiteral("%1 right, %2 wrong").arg(right).arg(wrong);
}

// The notes of a question, one paragraph each.
QString NotesHtml(const data::TCivicsQuestion &question)
{
    QString html;
    for (const QString &paragraph : FromData(question.note).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        html += QStringLiteral("<p>%1</p>").arg(paragraph.toHtmlEscaped());
    return html;
}

QString HowManyToGive(const data::TCivicsQuestion &question)
{
    static const char *const kNumbers[] = {"", "one", "two", "three", "four", "five"};
    const int n = question.itemsNeeded;
    if (n <= 1)
        return QStringLiteral("Accepted answers (give one):");
    const QString count = n < 6 ? QLatin1String(kNumbers[n]) : QString::number(n);
    return QStringLiteral("Accepted answers (give %1):").arg(count);
}

QString AnswerListHtml(const data::TCivicsQuestion &question)
{
    QString items;
    for (const data::TCivicsAnswer &answer : question.answers)
        items += QStringLiteral("<li>%1</li>").arg(Escaped(answer.text));
    return QStringLiteral("<ul style=\"margin-top: 0px; margin-bottom: 0px\">%1</ul>").arg(items);
}

} // namespace

QString ModeRule(TInterviewMode mode)
{
    switch (mode) {
    case TInterviewMode::Test2025:
        return QStringLiteral("Up to %1 of the %2 questions, at random. The officer stops at %3 right (passed) "
                              "or %4 wrong (not passed).")
            .arg(TInterviewRun::kMostAsked2025)
            .arg(data::kCivicsQuestionCount)
            .arg(TInterviewRun::kRightToPass2025)
            .arg(TInterviewRun::kWrongToFail2025);
    case TInterviewMode::Test6520:
        return QStringLiteral("%1 of the %2 questions marked ★ 65/20, at random; %3 right pass. All %1 are asked "
                              "here; the officer may stop sooner.")
            .arg(TInterviewRun::kAsked6520)
            .arg(data::kCivics6520Count)
            .arg(TInterviewRun::kRightToPass6520);
    case TInterviewMode::EveryQuestion:
        return QStringLiteral("All %1 questions, in order or shuffled, with a running count. No stop.")
            .arg(data::kCivicsQuestionCount);
    case TInterviewMode::Missed:
        return QStringLiteral("The questions you missed, in the order they were asked.");
    case TInterviewMode::Review:
        return QStringLiteral("The questions due for review first, then those you are most likely to have "
                              "forgotten, then new ones. No stop.");
    }
    return {};
}

QString ListPosition(int number)
{
    return QStringLiteral("Question %1 of the 2025 list").arg(number);
}

QString Progress(const TInterviewRun &run)
{
    const int position = static_cast<int>(run.Asked().size());
    const QString upTo = run.Mode() == TInterviewMode::Test2025 ? QStringLiteral("up to ") : QString();
    return QStringLiteral("%1 — question %2 of %3%4")
        .arg(Tally(run.RightCount(), run.WrongCount()))
        .arg(position)
        .arg(upTo)
        .arg(run.MostQuestions());
}

QString ResultHeading(TInterviewMode mode, const TRunResult &result)
{
    switch (result.end) {
    case TRunEnd::Passed:
        return QStringLiteral("Passed");
    case TRunEnd::NotPassed:
        return QStringLiteral("Not passed");
    case TRunEnd::EndedEarly:
        return QStringLiteral("Ended early");
    case TRunEnd::Done:
        break;
    }
    return mode == TInterviewMode::Missed ? QStringLiteral("Every missed question asked")
                                          : QStringLiteral("Every question asked");
}

QString ResultCounts(TInterviewMode mode, const TRunResult &result)
{
    const QString tally = Tally(result.right, result.wrong);
    if (result.end == TRunEnd::EndedEarly)
        return QStringLiteral("%1 of %2 answered. You ended this run early.").arg(tally).arg(result.right + result.wrong);
    switch (mode) {
    case TInterviewMode::Test2025:
        return result.end == TRunEnd::Passed
                   ? QStringLiteral("%1. %2 right pass the 2025 test.").arg(tally).arg(TInterviewRun::kRightToPass2025)
                   : QStringLiteral("%1. The officer stops at %2 wrong, or after %3 questions.")
                         .arg(tally)
                         .arg(TInterviewRun::kWrongToFail2025)
                         .arg(TInterviewRun::kMostAsked2025);
    case TInterviewMode::Test6520:
        return QStringLiteral("%1 of %2. %3 right pass the 65/20 test.")
            .arg(tally)
            .arg(TInterviewRun::kAsked6520)
            .arg(TInterviewRun::kRightToPass6520);
    case TInterviewMode::EveryQuestion:
    case TInterviewMode::Missed:
    case TInterviewMode::Review:
        return QStringLiteral("%1 of %2.").arg(tally).arg(result.right + result.wrong);
    }
    return tally;
}

QString OwnAnswerHtml(const data::TCivicsQuestion &question)
{
    return QStringLiteral("<p><b>Your own answer:</b> it depends on where you live.</p>") + NotesHtml(question);
}

QString AcceptedAnswersHtml(const data::TCivicsQuestion &question)
{
    if (question.own != data::TOwnAnswer::None)
        return OwnAnswerHtml(question);
    return QStringLiteral("<p style=\"margin-bottom: 0px\"><b>%1</b></p>%2%3")
        .arg(HowManyToGive(question), AnswerListHtml(question), NotesHtml(question));
}

QString MissedQuestionsHtml(const std::vector<int> &missed, const QDate &today)
{
    QString html;
    for (const int number : missed) {
        const data::TCivicsQuestion &question = data::CivicsQuestion2025(number);
        QStringList accepted;
        for (const data::TCivicsAnswer &answer : question.answers)
            accepted << Escaped(answer.text);
        const QString dated = DatedMissedAnswersHtml(question, today);
        const QString answers = !dated.isEmpty()                            ? dated
                                : question.own != data::TOwnAnswer::None ? NotesHtml(question)
                                    : QStringLiteral("<p style=\"margin-bottom: 0px\">%1 %2</p>")
                                          .arg(HowManyToGive(question), accepted.join(QStringLiteral("; ")));
        html += QStringLiteral("<p style=\"margin-bottom: 0px\"><b>%1. %2</b></p>%3<p><a href=\"%4\">Open question %1 "
                               "in the study guide</a></p>")
                    .arg(number)
                    .arg(Escaped(question.text), answers, GuideLink(number));
    }
    return html;
}

QString GuideLink(int number)
{
    return QStringLiteral("guide:q%1").arg(number);
}

int GuideLinkQuestion(const QString &link)
{
    const QString prefix = QStringLiteral("guide:q");
    if (!link.startsWith(prefix))
        return 0;
    bool ok = false;
    const int number = link.mid(prefix.size()).toInt(&ok);
    return ok && number >= 1 && number <= data::kCivicsQuestionCount ? number : 0;
}

} // namespace oathmark::ui
