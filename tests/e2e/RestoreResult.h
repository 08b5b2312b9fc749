#pragma once

#include <QTableWidget>
#include <cstring>

#include "ui/window/SettingsRestoreWindow.h"

// What the restore window shows in the "結果" column of a control's row; empty without such a row.
inline QString restoreResultOf(const qx::SettingsRestoreWindow& restore, const char* control) {
    for (int row = 0; row < int(restore.plan().rows.size()); ++row)
        if (std::strcmp(restore.plan().rows[row].setting->control, control) == 0)
            return restore.table()->item(row, qx::SettingsRestoreWindow::Result)->text();
    return {};
}
