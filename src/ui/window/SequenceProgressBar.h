#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

#include "shell/SequenceProgress.h"

class QLabel;
class QProgressBar;

namespace qx {

// Where the bar sits: in the tab control's header row, right of the five page tabs, where nothing
// else is drawn. The lower strip's free middle holds the tool's own buttons (night mode, language,
// support report).
inline constexpr QRect kSequenceProgressPlace{464, 62, 356, 23};

// "12/46　残り 8 秒": the step reached out of all steps, and the waits ahead in whole seconds
// (rounded up, so that it says 0 only when nothing is left to wait).
QString progressCount(int reached, int steps, int msLeft);

// The thin progress bar of a long sequence in the main window, right of the page tabs: the sequence's
// name and count above a bar of the steps reached. Shown from the sequence's start to its end.
class SequenceProgressBar : public QWidget, public SequenceProgress {
    Q_OBJECT
public:
    explicit SequenceProgressBar(QWidget* parent = nullptr);

    void started(const QString& name, int steps, int msLeft) override;
    void stepReached(int reached, int steps, int msLeft) override;
    void finished() override;

    QString name() const;
    QString count() const;
    int percent() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void showTexts();

    QString nameSource_;  // the sequence's name as the tool words it
    int reached_ = 0, steps_ = 0, msLeft_ = 0;
    QLabel* name_;
    QLabel* count_;
    QProgressBar* bar_;
};

}  // namespace qx
