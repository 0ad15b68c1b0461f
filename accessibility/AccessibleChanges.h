// What an accessible part of the window does when the game tells it that what it shows may have changed.
#pragma once

#include <functional>

class QAccessibleEvent;
class QWidget;

// Where the events go: QAccessible::updateAccessibility, or a test's recorder.
using TAccessibleEventSink = std::function<void(QAccessibleEvent* event)>;

// An accessible interface that remembers what it last told assistive technology and, asked to,
// sends events for whatever differs now. The window asks after each change on the screen; only an
// interface that assistive technology has already asked for exists to be told.
class TAccessibleChangeSource {
public:
    virtual ~TAccessibleChangeSource() = default;
    virtual void AnnounceChanges(const TAccessibleEventSink& tell) = 0;
};

// Lets the widget's accessible interface announce its changes. Call it only while assistive
// technology listens: it makes the interface when there is none yet.
void AnnounceChanges(QWidget* widget, const TAccessibleEventSink& tell);
