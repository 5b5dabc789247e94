// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <array>
#include <map>

namespace oathmark::ui {
namespace {

// The families the layout names, each with installed faces of close widths, best first.
struct TFontChoice {
    const char *family;
    std::array<const char *, 2> installed;
};
constexpr std::array<TFontChoice, 3> kFontChoices = {{
    {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans"}},
    {"Verdana", {"DejaVu Sans", "Liberation Sans"}},
    {"Trebuchet MS", {"Liberation Sans", "DejaVu Sans"}},
}};

// The face a layout family is drawn with; asking the font database for the installed face
// straight away spares it a search for a family that is not there.
QString DrawnFamily(const QString &family)
{
    static const std::map<QString, QString> resolved = [] {
        std::map<QString, QString> faces;
        for (const TFontChoice &choice : kFontChoices) {
            for (const char *face : choice.installed) {
                if (QFontDatabase::hasFamily(QLatin1String(face))) {
                    faces[QLatin1String(choice.family)] = QLatin1String(face);
                    break;
                }
            }
        }
        return faces;
    }();
    const auto found = resolved.find(family);
    return found != resolved.end() ? found->second : family;
}

} // namespace

QFont PixelFont(const QString &family, int pixelHeight, QFont::Weight weight)
{
    QFont font(DrawnFamily(family));
    font.setPixelSize(pixelHeight);
    font.setWeight(weight);
    return font;
}

QFont DefaultFont()
{
    return PixelFont(QStringLiteral("MS Sans Serif"), 11);
}

void InstallFontSubstitutes()
{
    // For the pages, which name the families in their markup.
    for (const TFontChoice &choice : kFontChoices) {
        QStringList faces;
        for (const char *face : choice.installed)
            faces << QLatin1String(face);
        QFont::insertSubstitutions(QLatin1String(choice.family), faces);
    }
}

} // namespace oathmark::ui
