// For the start-up benchmark: tells on standard output when the first
// window of the process has painted and its picture has gone to the display,
// then ends that window (a dialog or a main window), so that the process exits as it would when
// closed.
#pragma once

#include <unistd.h>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <QWidget>

namespace vocora::bench {

class FirstPaint final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (Seen_ || event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
        QWidget* window = static_cast<QWidget*>(watched)->window();
        if (!qobject_cast<QDialog*>(window) && !qobject_cast<QMainWindow*>(window)) return false;
        Seen_ = true;
        // Painting and the flush to the display finish before posted calls run.
        QTimer::singleShot(0, window, [window] {
            static const char line[] = "painted\n";
            (void)!::write(STDOUT_FILENO, line, sizeof line - 1);
            if (auto* dialog = qobject_cast<QDialog*>(window))
                dialog->reject();
            else
                window->close();
        });
        return false;
    }

private:
    bool Seen_ = false;
};

}  // namespace vocora::bench
