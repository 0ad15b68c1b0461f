// A turn's words told to the platform's screen readers, each platform its own way: one file a platform, chosen by the build.
#pragma once

#include "AccessibleChanges.h"

#include <QAccessible>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <deque>

// Speaks one text a turn from the window. On Linux the words are a notification object of their own,
// shown, which Orca reads through AT-SPI. On Windows they are a text value change of the window, which
// Qt's UI Automation bridge raises as a notification carrying the words themselves: it raises nothing
// for a shown object, and Qt's AT-SPI bridge only warns for a value change of an object with no value.
class TAccessibleSpeech {
public:
    explicit TAccessibleSpeech(QWidget* window);
    ~TAccessibleSpeech();
    TAccessibleSpeech(const TAccessibleSpeech&) = delete;
    TAccessibleSpeech& operator=(const TAccessibleSpeech&) = delete;

    void Speak(const QString& words, const TAccessibleEventSink& tell);

private:
    const QPointer<QWidget> Window;
    // Where the words are objects, the last ones told, kept a while for a screen reader to read.
    std::deque<QAccessible::Id> Told;
};
