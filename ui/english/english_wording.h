// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string_view>

namespace oathmark::english {
struct TWritingVerdict;
}

namespace oathmark::ui {

// Who need not practise: one line.
QString EnglishExemptionLine();
// The officer's reading rule in one plain sentence.
QString ReadingRule();
QString WritingRule();
// Why writing practice cannot dictate, and which packages give speech.
QString NoDictationNote(const QString &why);
// The learner's sentence with each difference marked (rich text), and the differences named,
// one a line (plain text).
QString MarkedSentence(std::string_view written, const english::TWritingVerdict &verdict);
QString NamedDifferences(const english::TWritingVerdict &verdict);

} // namespace oathmark::ui
