// SPDX-License-Identifier: GPL-3.0-or-later
#include "verdict_wording.h"

#include "page_palette.h"
#include "widget_factories.h"

namespace oathmark::ui {

TVerdictWording VerdictWording(const TAskedQuestion &asked)
{
    if (!asked.verdict)
        return {QStringLiteral("Did you get it right?"), kNavy};
    switch (*asked.verdict) {
    case TVerdict::Accepted: return {QStringLiteral("Accepted"), kDeepGreen};
    case TVerdict::NotAccepted: return {QStringLiteral("Not accepted"), kDeepRed};
    case TVerdict::NotSure: return {QStringLiteral("Not sure: compare with the accepted answers"), kNavy};
    case TVerdict::OwnAnswer: break;
    }
    return {QStringLiteral("Judge your own answer"), kNavy};
}

QString CountWording(const TAskedQuestion &asked)
{
    if (asked.count == TCount::None)
        return {};
    const bool right = asked.count == TCount::Right;
    if (asked.Overruled())
        return right ? QStringLiteral("You counted it right.") : QStringLiteral("You counted it wrong.");
    const bool learnersCount = !asked.verdict || *asked.verdict == TVerdict::OwnAnswer || *asked.verdict == TVerdict::NotSure;
    if (learnersCount)
        return right ? QStringLiteral("Counted right.") : QStringLiteral("Counted wrong.");
    return {};
}

namespace {

// Each verdict the judge may give, or none, with each count the learner may choose.
QList<TAskedQuestion> EveryAnswerState()
{
    QList<TAskedQuestion> states;
    const std::optional<TVerdict> verdicts[] = {std::nullopt, TVerdict::Accepted, TVerdict::NotAccepted,
                                                TVerdict::NotSure, TVerdict::OwnAnswer};
    for (const std::optional<TVerdict> &verdict : verdicts)
        for (const TCount count : {TCount::None, TCount::Right, TCount::Wrong})
            states.append(TAskedQuestion{0, verdict, count});
    return states;
}

} // namespace

QStringList VerdictWordings()
{
    QStringList texts;
    for (const TAskedQuestion &asked : EveryAnswerState())
        texts.append(VerdictWording(asked).text);
    texts.removeDuplicates();
    return texts;
}

QStringList CountWordings()
{
    QStringList texts;
    for (const TAskedQuestion &asked : EveryAnswerState())
        texts.append(CountWording(asked));
    texts.removeAll(QString());
    texts.removeDuplicates();
    return texts;
}

QString ReasonWording(const QString &reason)
{
    return reason.isEmpty() ? QString() : QStringLiteral("Why: ") + reason;
}

} // namespace oathmark::ui
