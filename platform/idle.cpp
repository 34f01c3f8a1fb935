/*
 * Answers how long input has been idle: a replaceable source when one is set, else the ticks since
 * the last noted input event. The source and the last tick are function-local statics shared by
 * all calls; WatchApplicationInput installs a filter that notes input events and lets every event
 * pass on.
 */
#include "platform/idle.h"

#include <QCoreApplication>
#include <cstdint>
#include <optional>

#include "platform/clock.h"

namespace platform {

namespace {

IdleSource& Source() {
    static IdleSource source;
    return source;
}

std::optional<uint32_t>& LastInputTick() {
    static std::optional<uint32_t> tick;
    return tick;
}

class InputWatcher : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override {
        if (IsInputEvent(event->type())) NoteInputEvent();
        return false;
    }
};

}  // namespace

double IdleSeconds() {
    // An empty std::function tests false, so clearing the source falls back to the program's own
    // count.
    if (Source()) return Source()();
    return SecondsSinceLastInput();
}

IdleSource SetIdleSource(IdleSource source) {
    IdleSource previous = std::move(Source());
    Source() = std::move(source);
    return previous;
}

void NoteInputEvent() {
    LastInputTick() = TickCount();
}

double SecondsSinceLastInput() {
    uint32_t now = TickCount();
    // A first query with no input noted starts the count here, so it returns 0.
    if (!LastInputTick()) LastInputTick() = now;
    // Unsigned subtraction wraps: last 4294967000, now 296 gives 592 ms.
    uint32_t elapsed = now - *LastInputTick();
    return elapsed * 0.001;
}

bool IsInputEvent(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
            return true;
        default:
            return false;
    }
}

void WatchApplicationInput(QCoreApplication* app) {
    // The filter is parented to app, which owns and deletes it.
    app->installEventFilter(new InputWatcher(app));
    NoteInputEvent();
}

}  // namespace platform
