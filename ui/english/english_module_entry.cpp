// SPDX-License-Identifier: GPL-3.0-or-later
// The English Test module's one entry point.
#include "english_module.h"
#include "english_page.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT QWidget *OathmarkMakeEnglishPage(const oathmark::ui::TSeams &seams)
{
    return new oathmark::ui::TEnglishPage(seams);
}
