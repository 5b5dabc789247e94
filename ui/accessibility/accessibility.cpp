// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"

#include "accessible_combo_box.h"
#include "accessible_item_list.h"
#include "accessible_link.h"
#include "accessible_page_tabs.h"
#include "url_label.h"

#include <QAccessible>
#include <QComboBox>
#include <QListWidget>
#include <QTabBar>

namespace oathmark::ui {
namespace {

// Asked for each class of an object, most derived first, before the toolkit's own interfaces.
QAccessibleInterface *OurInterfaces(const QString &className, QObject *object)
{
    if (className == QLatin1String(TAsUrlLabel::staticMetaObject.className()))
        return LinkAccessible(static_cast<TAsUrlLabel *>(object));
    if (className == QLatin1String("QComboBox"))
        return ComboBoxAccessible(static_cast<QComboBox *>(object));
    if (className == QLatin1String("QTabBar"))
        return PageTabsAccessible(static_cast<QTabBar *>(object));
    if (className == QLatin1String("QListWidget"))
        return ItemListAccessible(static_cast<QListWidget *>(object));
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(&OurInterfaces);
}

} // namespace oathmark::ui
