// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_item_list.h"

#include <QAccessibleWidget>
#include <QListWidget>
#include <QPointer>

#include <map>

namespace oathmark::ui {
namespace {

class TListItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TListItemAccessible(QListWidget *list, int row)
        : list_(list)
        , row_(row)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    bool isValid() const override { return list_ && row_ < list_->count(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(list_.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        return t == QAccessible::Name ? list_->item(row_)->text() : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const QRect item = list_->visualItemRect(list_->item(row_));
        return QRect(list_->viewport()->mapToGlobal(item.topLeft()), item.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const QListWidgetItem *item = list_->item(row_);
        state.focusable = true;
        state.selectable = true;
        state.multiSelectable = list_->selectionMode() == QAbstractItemView::MultiSelection;
        state.extSelectable = list_->selectionMode() == QAbstractItemView::ExtendedSelection;
        state.selected = item->isSelected();
        state.focused = list_->hasFocus() && list_->currentRow() == row_;
        state.invisible = !list_->isVisible() || !list_->viewport()->rect().intersects(list_->visualItemRect(item));
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction() && isValid())
            list_->setCurrentRow(row_, QItemSelectionModel::ClearAndSelect);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<QListWidget> list_;
    int row_;
};

class TItemListAccessible final : public QAccessibleWidget {
public:
    explicit TItemListAccessible(QListWidget *list)
        : QAccessibleWidget(list, QAccessible::List)
    {
    }
    ~TItemListAccessible() override
    {
        for (const auto &[row, id] : items_)
            QAccessible::deleteAccessibleInterface(id);
    }

    // The items only, by row, as the toolkit's list events count them.
    int childCount() const override { return List()->count(); }

    QAccessibleInterface *child(int row) const override
    {
        if (row < 0 || row >= List()->count())
            return nullptr;
        if (const auto known = items_.find(row); known != items_.end())
            return QAccessible::accessibleInterface(known->second);
        auto *item = new TListItemAccessible(List(), row);
        items_[row] = QAccessible::registerAccessibleInterface(item);
        return item;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (const auto &[row, id] : items_)
            if (QAccessible::accessibleInterface(id) == child)
                return row;
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint at = List()->viewport()->mapFromGlobal(QPoint(x, y));
        const QListWidgetItem *item = List()->viewport()->rect().contains(at) ? List()->itemAt(at) : nullptr;
        return item ? child(List()->row(item)) : nullptr;
    }

    QAccessibleInterface *focusChild() const override
    {
        return List()->hasFocus() ? child(List()->currentRow()) : nullptr;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.multiSelectable = List()->selectionMode() == QAbstractItemView::MultiSelection;
        state.extSelectable = List()->selectionMode() == QAbstractItemView::ExtendedSelection;
        return state;
    }

private:
    QListWidget *List() const { return static_cast<QListWidget *>(widget()); }

    mutable std::map<int, QAccessible::Id> items_;
};

} // namespace

QAccessibleInterface *ItemListAccessible(QListWidget *list)
{
    return new TItemListAccessible(list);
}

} // namespace oathmark::ui
