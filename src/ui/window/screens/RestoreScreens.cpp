/*
 * Builds a sample restore plan from the window's controls and a backup that differs in a few
 * values, then draws the restore window twice: once as it opens and once as a finished restore
 * leaves it. samplePlan passes the backup through its file bytes and the parser, as a saved file
 * would come back. afterRestore marks what a run does to each ticked row. save sets the shown
 * progress before grabbing the picture.
 */
#include "ui/window/screens/RestoreScreens.h"

#include <QDir>

#include "shell/Form1.h"
#include "ui/window/SettingsRestoreWindow.h"
#include "write/SettingsBackup.h"
#include "write/SettingsRestore.h"

namespace qx::screens {

namespace {

// The backup: the window's values, with these as they were when it was taken.
const QPair<const char*, const char*> kSavedValues[] = {
    {"Text1(0)", "200"},      {"Text1(8)", "010"},         {"Text1(12)", "+80"},
    {"Text1(41)", "old-key"}, {"Text1(40)", "ホームWiFi"}, {"Combo8", "2"},
    {"Text1(1)", "6400"},
};

RestorePlan samplePlan(const Controls& controls) {
    SettingsBackup backup =
        takeBackup(controls, QStringLiteral("QuorvelX ｾｯﾃｲ ver10.3.2"),
                   QStringLiteral("2024-03-01 21:14:08"), QStringLiteral("serial COM3"));
    // Set after takeBackup, so the backup differs from the window in these controls.
    for (const auto& [control, value] : kSavedValues)
        backup.values.insert(QLatin1String(control), QString::fromUtf8(value));
    RestorePlan plan = planRestore(controls, parseBackupFile(backupFileBytes(backup)));
    plan.path = QStringLiteral("/home/user/Documents/QuorvelX-settings-2024-03-01-2114.json");
    return plan;
}

// The plan as a restore leaves it: every ticked row verified but the zenith, which the
// controller kept.
RestorePlan afterRestore(RestorePlan plan) {
    for (RestoreRow& row : plan.rows) {
        if (!row.ticked) continue;
        // For Text1(12) the window value stays as it was, and the row is not verified; every other
        // ticked row takes the file's value.
        const bool kept = qstrcmp(row.setting->control, "Text1(12)") == 0;
        row.state = kept ? RestoreState::NotVerified : RestoreState::Verified;
        row.cameBack = kept ? row.windowValue : *row.fileValue;
        // The window column then shows what came back, so a verified row agrees with the file.
        row.windowValue = row.cameBack;
    }
    return plan;
}

bool save(Form1& form, QWidget* parent, RestorePlan plan, bool done, const QString& path) {
    // Two steps per ticked row. Example: ticked rows 1, 4 and 6 give 6 steps and a lastTicked of
    // 6.
    int steps = 0;
    int lastTicked = 0;
    for (int i = 0; i < int(plan.rows.size()); ++i) {
        if (!plan.rows[i].ticked) continue;
        steps += 2;
        lastTicked = i;
    }
    SettingsRestoreWindow window(form, std::move(plan), parent);
    // The window is a stack object, so closing it must not delete it.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.showOnlyDifferences(true);
    if (done) {
        window.stepReached(steps, steps);
        window.rowChanged(lastTicked);  // as the run leaves it: scrolled to its last row
    }
    return window.grab().save(path);
}

}  // namespace

bool saveRestoreWindows(Form1& form, QWidget* parent, const QDir& out, const QString& prefix) {
    // afterRestore takes its own copy of the plan, so the first picture shows the plan untouched.
    const RestorePlan plan = samplePlan(form.controls());
    return save(form, parent, plan, false, out.filePath(prefix + QStringLiteral("restore.png"))) &&
           save(form, parent, afterRestore(plan), true,
                out.filePath(prefix + QStringLiteral("restore-done.png")));
}

}  // namespace qx::screens
