// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interview_run.h"

#include <QColor>
#include <QString>
#include <QStringList>

namespace oathmark::ui {

// What the page says of an answer, and in which colour: "Accepted" (green), "Not accepted"
// (red), "Not sure: compare with the accepted answers" (navy, the learner chooses), or for an
// answer only the learner can judge, "Judge your own answer" / "Did you get it right?".
struct TVerdictWording {
    QString text;
    QColor colour;
};
TVerdictWording VerdictWording(const TAskedQuestion &asked);

// What the learner's choice says after a verdict: "You counted it right." after an overrule,
// "Counted right." where the judge left the count to them; empty otherwise.
QString CountWording(const TAskedQuestion &asked);

// Every text the two above may give, for the room they keep.
QStringList VerdictWordings();
QStringList CountWordings();

// The judge's reason as the page shows it, under the verdict: "Why: ..." or nothing.
QString ReasonWording(const QString &reason);

} // namespace oathmark::ui
