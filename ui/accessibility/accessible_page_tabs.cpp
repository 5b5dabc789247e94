// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_page_tabs.h"

#include "accessible_text.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>

#include <map>

namespace oathmark::ui {
namespace {

class TPageTabAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TPageTabAccessible(QTabBar *bar, int index)
        : bar_(bar)
        , index_(index)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    bool isValid() const override { return bar_ && index_ < bar_->count(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return bar_ ? bar_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(bar_.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        switch (t) {
        case QAccessible::Name:
            return WithoutMnemonic(bar_->tabText(index_));
        case QAccessible::Description:
            return bar_->tabToolTip(index_);
        default:
            return QString();
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const QRect tab = bar_->tabRect(index_);
        return QRect(bar_->mapToGlobal(tab.topLeft()), tab.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const bool front = bar_->currentIndex() == index_;
        state.focusable = true;
        state.selectable = true;
        state.selected = front;
        state.focused = front && bar_->hasFocus();
        state.disabled = !bar_->isEnabled() || !bar_->isTabEnabled(index_);
        state.invisible = !bar_->isVisible() || !bar_->isTabVisible(index_) || !bar_->rect().intersects(bar_->tabRect(index_));
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction() && isValid())
            bar_->setCurrentIndex(index_);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<QTabBar> bar_;
    int index_;
};

class TPageTabsAccessible final : public QAccessibleWidget {
public:
    explicit TPageTabsAccessible(QTabBar *bar)
        : QAccessibleWidget(bar, QAccessible::PageTabList)
    {
    }
    ~TPageTabsAccessible() override
    {
        for (const auto &[index, id] : tabs_)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return static_cast<int>(Bar()->count() + ScrollButtons().size()); }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0)
            return nullptr;
        if (index < Bar()->count()) {
            if (const auto known = tabs_.find(index); known != tabs_.end())
                return QAccessible::accessibleInterface(known->second);
            auto *tab = new TPageTabAccessible(Bar(), index);
            tabs_[index] = QAccessible::registerAccessibleInterface(tab);
            return tab;
        }
        const QList<QToolButton *> buttons = ScrollButtons();
        const qsizetype button = index - Bar()->count();
        return button < buttons.size() ? QAccessible::queryAccessibleInterface(buttons.at(button)) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (const auto &[index, id] : tabs_)
            if (QAccessible::accessibleInterface(id) == child)
                return index;
        const qsizetype button = ScrollButtons().indexOf(qobject_cast<QToolButton *>(child->object()));
        return button < 0 ? -1 : static_cast<int>(Bar()->count() + button);
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        const int index = Bar()->tabAt(Bar()->mapFromGlobal(QPoint(x, y)));
        return index >= 0 ? child(index) : QAccessibleWidget::childAt(x, y);
    }

    QAccessibleInterface *focusChild() const override
    {
        return Bar()->hasFocus() && Bar()->currentIndex() >= 0 ? child(Bar()->currentIndex()) : nullptr;
    }

    // Named after the front tab, as the toolkit's tab bar is.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && Bar()->accessibleName().isEmpty() && Bar()->currentIndex() >= 0)
            return WithoutMnemonic(Bar()->tabText(Bar()->currentIndex()));
        return QAccessibleWidget::text(t);
    }

private:
    QTabBar *Bar() const { return static_cast<QTabBar *>(widget()); }
    QList<QToolButton *> ScrollButtons() const { return Bar()->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly); }

    mutable std::map<int, QAccessible::Id> tabs_;
};

} // namespace

QAccessibleInterface *PageTabsAccessible(QTabBar *bar)
{
    return new TPageTabsAccessible(bar);
}

} // namespace oathmark::ui
