#pragma once
// The wheel and the scrolling keys over a view that scrolls by scroll bars of its own: they move
// the bars as every scrolled view of the desktop does, by the bars' own steps.
class QKeyEvent;
class QScrollBar;
class QWheelEvent;

namespace platform {

// Moves Vertical a small step for Up and Down, a large step for Page Up and Page Down, and to
// its ends for Home and End; moves Horizontal a small step for Left and Right. A bar that is
// hidden or disabled stays. True when Key is one of these keys (with Alt it is none of them).
bool ScrollByKey(const QKeyEvent& key, QScrollBar* vertical, QScrollBar* horizontal);
// Moves the bar the wheel turns (Vertical for a turn up or down, Horizontal for a turn sideways)
// as the wheel moves that bar when it turns over it. True when a bar moved or was at its end.
bool ScrollByWheel(const QWheelEvent& wheel, QScrollBar* vertical, QScrollBar* horizontal);

}  // namespace platform
