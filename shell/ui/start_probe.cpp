/*
 * Measures the time from launch to the first finished plan drawing and then ends the run. The
 * entry function installs an application-wide event filter only when the environment supplies a
 * parsable launch moment; the filter lets each event through, waits for a suitable paint, prints
 * once and queues the closing of the main window.
 */
#include "shell/ui/start_probe.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <cstdio>
#include <ctime>

#include "planview/ui/view_window.h"
#include "shell/ui/main_form.h"

namespace {

int64_t MonotonniNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

/// Watches the paint events of the plan windows' paint boxes.
class tSondaStartu : public QObject {
public:
    tSondaStartu(TMainForm& aOkno, int64_t aStartNs) : QObject(&aOkno), fOkno(&aOkno), fStartNs(aStartNs) {}

    bool eventFilter(QObject* o, QEvent* e) override {
        if (fHotovo || e->type() != QEvent::Paint) return false;
        auto* box = qobject_cast<tPaintBox*>(o);
        auto* form = box ? qobject_cast<TZobrazeniForm*>(box->parentWidget()) : nullptr;
        // the first paint that shows a finished drawing of the plan
        if (!form || form->Obraz().isNull()) return false;
        fHotovo = true;
        // Nanoseconds divided by 1e6 give milliseconds: 5250000000 - 5000000000 prints 250.0.
        std::printf("prvni vykresleni %.1f\n", double(MonotonniNs() - fStartNs) / 1e6);
        std::fflush(stdout);
        // The filter runs before the box has handled this paint, so the close waits for the event
        // loop.
        QTimer::singleShot(0, fOkno, [okno = fOkno] {
            if (okno) okno->close();
        });
        return false;
    }

private:
    QPointer<TMainForm> fOkno;
    int64_t fStartNs;
    bool fHotovo = false;
};

}  // namespace

void SledujPrvniVykresleni(TMainForm& aOkno) {
    bool ok = false;
    const qint64 start = qEnvironmentVariable("FLORVANE_MERENI_STARTU").toLongLong(&ok);
    if (!ok) return;
    qApp->installEventFilter(new tSondaStartu(aOkno, start));
}
