// What an accessible part of the window does when the game tells it that what it shows may have changed.
#include "AccessibleChanges.h"

#include <QAccessible>
#include <QWidget>

void AnnounceChanges(QWidget* widget, const TAccessibleEventSink& tell)
{
    if (auto* source = dynamic_cast<TAccessibleChangeSource*>(QAccessible::queryAccessibleInterface(widget)))
        source->AnnounceChanges(tell);
}
