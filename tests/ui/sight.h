// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QApplication>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

namespace oathmark::test {

// Whether the user can see some of widget: it is shown, has a size, and at some point of it
// nothing else lies on top (a covering panel, or a parent too small to show it).
inline bool SeenByUser(const QWidget *widget)
{
    const QWidget *window = widget->window();
    if (!window->isVisible() || !widget->isVisibleTo(window) || widget->width() <= 0 || widget->height() <= 0)
        return false;
    // Points across it, its outermost pixels included (a band beneath a title shows only there).
    const auto across = [](int length) {
        QList<int> points = {0, length - 1};
        for (int i = 1; i < 10; i += 2)
            points << length * i / 10;
        return points;
    };
    for (const int x : across(widget->width())) {
        for (const int y : across(widget->height())) {
            const QWidget *top = window->childAt(widget->mapTo(window, QPoint(x, y)));
            if (top && (top == widget || widget->isAncestorOf(top)))
                return true;
        }
    }
    return false;
}

// A widget's name for failure messages: its object name, or its class and its parent's name.
inline QString Describe(const QObject *object)
{
    if (!object)
        return QStringLiteral("(nothing)");
    if (!object->objectName().isEmpty())
        return object->objectName();
    return QString::fromLatin1(object->metaObject()->className()) + QStringLiteral(" in ") + Describe(object->parent());
}

// Calls visit on every node of the accessibility tree under root, parents before children,
// with the node's parent (null for root).
inline void WalkAccessibleTree(QAccessibleInterface *root,
                               const std::function<void(QAccessibleInterface *node, QAccessibleInterface *parent)> &visit,
                               QAccessibleInterface *parent = nullptr, int depth = 0)
{
    if (!root || !root->isValid() || depth > 30)
        return;
    visit(root, parent);
    for (int i = 0; i < root->childCount(); ++i)
        WalkAccessibleTree(root->child(i), visit, root, depth + 1);
}

// What a screen reader is offered of a node: not marked invisible, nor inside a node that is.
// Returns the nodes offered, each with the nearest widget it stands for or lies in.
struct TOfferedNode {
    QAccessibleInterface *node;
    QWidget *widget;
};
inline QList<TOfferedNode> OfferedToScreenReaders(QWidget *window)
{
    QList<TOfferedNode> offered;
    std::function<void(QAccessibleInterface *, QWidget *, int)> walk = [&](QAccessibleInterface *node, QWidget *around,
                                                                          int depth) {
        if (!node || !node->isValid() || depth > 30 || node->state().invisible)
            return;
        QWidget *widget = qobject_cast<QWidget *>(node->object());
        if (!widget)
            widget = around;
        offered.append({node, widget});
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i), widget, depth + 1);
    };
    walk(QAccessible::queryAccessibleInterface(window), window, 0);
    return offered;
}

} // namespace oathmark::test
