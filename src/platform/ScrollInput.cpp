/*
 * Turns keys and wheel turns into moves of a view's own scroll bars. Keys trigger the bars' slider
 * actions, and a wheel event is re-sent to the chosen bar. Moves gates both, so a null, hidden or
 * disabled bar never acts.
 */
#include "platform/ScrollInput.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <cstdlib>
#include <memory>

namespace platform {

namespace {

bool Moves(const QScrollBar* bar)
{
    return bar && !bar->isHidden() && bar->isEnabled();
}

void Step(QScrollBar* bar, QAbstractSlider::SliderAction action)
{
    if (Moves(bar)) bar->triggerAction(action);
}

}  // namespace

bool ScrollByKey(const QKeyEvent& key, QScrollBar* vertical, QScrollBar* horizontal)
{
    // With Alt or Meta held, nothing moves and the key is reported as not handled. Ctrl and Shift
    // do not stop scrolling.
    if (key.modifiers() & (Qt::AltModifier | Qt::MetaModifier)) return false;
    switch (key.key()) {
    // Each listed key returns true even when its bar stays put, so the key counts as handled
    // either way.
    case Qt::Key_Up: Step(vertical, QAbstractSlider::SliderSingleStepSub); return true;
    case Qt::Key_Down: Step(vertical, QAbstractSlider::SliderSingleStepAdd); return true;
    case Qt::Key_PageUp: Step(vertical, QAbstractSlider::SliderPageStepSub); return true;
    case Qt::Key_PageDown: Step(vertical, QAbstractSlider::SliderPageStepAdd); return true;
    case Qt::Key_Home: Step(vertical, QAbstractSlider::SliderToMinimum); return true;
    case Qt::Key_End: Step(vertical, QAbstractSlider::SliderToMaximum); return true;
    case Qt::Key_Left: Step(horizontal, QAbstractSlider::SliderSingleStepSub); return true;
    case Qt::Key_Right: Step(horizontal, QAbstractSlider::SliderSingleStepAdd); return true;
    default: return false;
    }
}

bool ScrollByWheel(const QWheelEvent& wheel, QScrollBar* vertical, QScrollBar* horizontal)
{
    const QPoint turn = wheel.angleDelta();
    // The larger component wins: an angleDelta of (30, -120) picks the vertical bar, and an exact
    // tie also goes to the vertical bar.
    QScrollBar* bar = std::abs(turn.x()) > std::abs(turn.y()) ? horizontal : vertical;
    if (!Moves(bar)) return false;
    // The bar gets the turn as if it had been over it, so it takes the same steps.
    const std::unique_ptr<QEvent> copy(wheel.clone());
    QCoreApplication::sendEvent(bar, copy.get());
    return copy->isAccepted();
}

}  // namespace platform
