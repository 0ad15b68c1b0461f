// A painted widget that assistive technology reads as one line of read-only text, named by that text.
#pragma once

#include "AccessibleChanges.h"
#include "AccessiblePixels.h"

// The line is both the widget's name and its text, so a screen reader that reads either hears it.
// A change sends the text's update and the name's change.
class TAccessibleTextLine : public TAccessibleScaledWidget,
                            public QAccessibleTextInterface,
                            public TAccessibleChangeSource {
public:
    TAccessibleTextLine(QWidget* widget, QAccessible::Role role);

    // What the widget shows now, in words.
    virtual QString Line() const = 0;

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;

    // Read-only: no selection and no cursor to move.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    void AnnounceChanges(const TAccessibleEventSink& tell) override;

protected:
    // What assistive technology knows when the interface is made; derived constructors call it.
    void RememberLine() { Announced = Line(); }

private:
    QString Announced;
};
