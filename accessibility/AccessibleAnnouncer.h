// Whether assistive technology listens and where what it is told goes, for the parts that tell it of a game.
#pragma once

#include "AccessibleChanges.h"

#include <functional>

class QWidget;

// Whether assistive technology listens is asked each time; where its events go is chosen once, here.
class TAccessibleAnnouncer final {
public:
    // listens and tell empty: ask Qt, and tell Qt.
    TAccessibleAnnouncer(std::function<bool()> listens, TAccessibleEventSink tell);

    bool Listens() const;
    const TAccessibleEventSink& Tell() const { return Sink; }
    // Tells, when one listens, what changed in the widget since it was last told.
    void Announce(QWidget* widget) const;

private:
    const std::function<bool()> ListensNow;
    const TAccessibleEventSink Sink;
};
