#pragma once

// The one drag within a window that may run at a time, for the platform layer
// only: it watches the application's mouse and keys while it lasts.

#include "ControlTypes.h"

#include <QObject>
#include <QPoint>

namespace htmlbtns {

class TControl;
class TObject;

class TDragSession : public QObject {
public:
    // Starts dragging source from the screen point start: at once, or once the
    // pointer has moved threshold pixels from there.
    static void Begin(TControl& source, QPoint start, bool immediate, int threshold);
    // The running drag, or null.
    static TDragSession* Current();
    // Forgets control, which is being destroyed: a drag of it ends silently.
    static void ControlGone(const TControl& control);

    TControl& Source() const { return *source_; }
    // Ends the drag, dropping at the pointer when drop is set.
    void End(bool drop);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TDragSession(TControl& source, QPoint start, int threshold);
    ~TDragSession() override;
    void Start();
    void MoveTo(QPoint global);
    TControl* TargetAt(QPoint global) const;
    bool TellTarget(QPoint global, TDragState state);
    void ShowCursor();

    TControl* source_;
    TObject* dragObject_ = nullptr;
    QPoint start_;
    QPoint last_;
    int threshold_;
    bool started_ = false;
    TControl* target_ = nullptr;
    bool accepted_ = false; // by the target's answer to the last move
    bool acceptedOnLeave_ = false; // by its answer when the drag left it
    bool cursorShown_ = false;
};

} // namespace htmlbtns
