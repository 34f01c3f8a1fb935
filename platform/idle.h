// The input-idleness seam: how long the learner has left keyboard and mouse
// alone. The desktop's own idle time where the display offers it (see
// idle_x11_ui.h), else the time since the last input event this program saw.
#pragma once

#include <QEvent>
#include <functional>

class QCoreApplication;

namespace platform {

// Seconds since the last keyboard or mouse input.
double IdleSeconds();

using IdleSource = std::function<double()>;
// Replaces the source of IdleSeconds (tests, the X11 reader); an empty source
// gives SecondsSinceLastInput. Returns the previous source.
IdleSource SetIdleSource(IdleSource source);

// The fallback. NoteInputEvent records the clock seam's tick count;
// SecondsSinceLastInput is the tick count since then, subtracted as unsigned
// 32-bit numbers so that the wrap after 49.7 days does no harm. Before any
// input was noted, the first query starts the count.
void NoteInputEvent();
double SecondsSinceLastInput();

// Keyboard, mouse, wheel, touch and tablet events.
bool IsInputEvent(QEvent::Type type);
// Notes every input event of the application from now on (an application-wide
// event filter that lives as long as app); counts the call itself as input.
void WatchApplicationInput(QCoreApplication* app);

}  // namespace platform
