// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_combo_box.h"

#include "accessible_text.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace oathmark::ui {
namespace {

class TComboBoxAccessible final : public QAccessibleWidget {
public:
    explicit TComboBoxAccessible(QComboBox *box)
        : QAccessibleWidget(box, QAccessible::ComboBox)
    {
    }

    int childCount() const override { return Box()->isEditable() ? 2 : 1; }

    QAccessibleInterface *child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(Box()->view());
        if (index == 1 && Box()->isEditable())
            return QAccessible::queryAccessibleInterface(Box()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (child->object() == Box()->view())
            return 0;
        if (Box()->isEditable() && child->object() == Box()->lineEdit())
            return 1;
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        if (!Box()->view()->isVisible())
            return nullptr;
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(Box()->view());
        return list && list->rect().contains(x, y) ? list : nullptr;
    }

    // The editable box hands its focus to its editor, which is where the typing goes.
    QAccessibleInterface *focusChild() const override
    {
        return Box()->isEditable() ? QAccessible::queryAccessibleInterface(Box()->lineEdit()) : nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: {
            const QString label = Label();
            return label.isEmpty() ? Value() : label;
        }
        case QAccessible::Value:
            return Value();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = Box()->view()->isVisible();
        state.collapsed = !state.expanded;
        state.editable = Box()->isEditable();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        if (actionName != showMenuAction() && actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        if (Box()->view()->isVisible())
            Box()->hidePopup();
        else
            Box()->showPopup();
    }

private:
    QComboBox *Box() const { return static_cast<QComboBox *>(widget()); }

    QString Value() const { return Box()->isEditable() ? Box()->lineEdit()->text() : Box()->currentText(); }

    // Its accessible name, else the text of the label whose buddy it is.
    QString Label() const
    {
        if (!Box()->accessibleName().isEmpty())
            return Box()->accessibleName();
        if (const QWidget *parent = Box()->parentWidget()) {
            for (const QLabel *label : parent->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
                if (label->buddy() == Box())
                    return LabelAsName(label->text());
        }
        return QString();
    }
};

} // namespace

QAccessibleInterface *ComboBoxAccessible(QComboBox *box)
{
    return new TComboBoxAccessible(box);
}

} // namespace oathmark::ui
