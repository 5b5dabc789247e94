// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_link.h"

#include "url_label.h"

#include <QAccessibleWidget>

namespace oathmark::ui {
namespace {

class TLinkAccessible final : public QAccessibleWidget {
public:
    explicit TLinkAccessible(TAsUrlLabel *link)
        : QAccessibleWidget(link, QAccessible::Link)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && Link()->accessibleName().isEmpty())
            return Link()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }

    // Pressing comes first: screen readers activate a link with its first action.
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction())
            Link()->Activate();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    TAsUrlLabel *Link() const { return static_cast<TAsUrlLabel *>(widget()); }
};

} // namespace

QAccessibleInterface *LinkAccessible(TAsUrlLabel *link)
{
    return new TLinkAccessible(link);
}

} // namespace oathmark::ui
