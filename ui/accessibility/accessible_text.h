// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace oathmark::ui {

// A caption as a screen reader says it: without mnemonic ampersands ("&&" is one "&").
QString WithoutMnemonic(const QString &caption);
// A field label as the name of the control it labels: without mnemonic and trailing colon.
QString LabelAsName(const QString &label);

} // namespace oathmark::ui
