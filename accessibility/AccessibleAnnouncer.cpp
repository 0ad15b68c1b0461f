// Whether assistive technology listens and where what it is told goes, for the parts that tell it of a game.
#include "AccessibleAnnouncer.h"

#include <QAccessible>
#include <utility>

TAccessibleAnnouncer::TAccessibleAnnouncer(std::function<bool()> listens, TAccessibleEventSink tell)
    : ListensNow(std::move(listens)),
      Sink(tell ? std::move(tell) : TAccessibleEventSink(QAccessible::updateAccessibility))
{
}

bool TAccessibleAnnouncer::Listens() const
{
    return ListensNow ? ListensNow() : QAccessible::isActive();
}

void TAccessibleAnnouncer::Announce(QWidget* widget) const
{
    // Without a listener no interface is made and nothing is compared: the turn costs the same.
    if (Listens())
        AnnounceChanges(widget, Sink);
}
