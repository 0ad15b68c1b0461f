// A painted widget that assistive technology reads as one line of read-only text, named by that text.
#include "AccessibleTextLine.h"

#include <QWidget>

// Presents whatever a subclass's Line() returns as both the widget's name and its read-only text.
// Line() is asked anew at each request, while Announced keeps the text last told for
// AnnounceChanges to compare. Subclasses call RememberLine in their own constructors, as a virtual
// call from this one would not reach their Line().
TAccessibleTextLine::TAccessibleTextLine(QWidget* widget, QAccessible::Role role)
    : TAccessibleScaledWidget(widget, role)
{
}

void* TAccessibleTextLine::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return TAccessibleScaledWidget::interface_cast(type);
}

QString TAccessibleTextLine::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Name)
        return Line();
    return TAccessibleScaledWidget::text(kind);
}

void TAccessibleTextLine::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

QString TAccessibleTextLine::text(int startOffset, int endOffset) const
{
    // mid() takes a length, not an end: offsets 7 and 9 of "Score: 42" give "42".
    return Line().mid(startOffset, endOffset - startOffset);
}

int TAccessibleTextLine::characterCount() const
{
    return int(Line().size());
}

// The offset just past the last character still counts: with 9 characters, 9 gives 0 to 9, and 10
// gives -1 for both.
QString TAccessibleTextLine::attributes(int offset, int* startOffset, int* endOffset) const
{
    // One run of plain text.
    *startOffset = offset < 0 || offset > characterCount() ? -1 : 0;
    *endOffset = *startOffset < 0 ? -1 : characterCount();
    return {};
}

void TAccessibleTextLine::AnnounceChanges(const TAccessibleEventSink& tell)
{
    const QString now = Line();
    if (now == Announced)
        return;
    // Sent before Announced is overwritten, since it carries the old text as well as the new.
    QAccessibleTextUpdateEvent update(widget(), 0, Announced, now);
    tell(&update);
    QAccessibleEvent renamed(widget(), QAccessible::NameChanged);
    tell(&renamed);
    Announced = now;
}
