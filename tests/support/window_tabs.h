// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QTabWidget>

namespace oathmark::test {

// The window's tabs, in order, as the user reads them.
inline const QStringList kTabCaptions = {"Study Guide",    "Practice Section", "Test Yourself",
                                         "2025 Interview", "English Test",     "About"};

// The captions a tab control shows, in order.
inline QStringList TabCaptions(const QTabWidget &tabs)
{
    QStringList captions;
    for (int i = 0; i < tabs.count(); ++i)
        captions << tabs.tabText(i);
    return captions;
}

} // namespace oathmark::test
