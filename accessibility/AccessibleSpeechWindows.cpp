// A turn's words told to Windows' screen readers: a text value change of the window, which UI Automation raises as a notification.
#include "AccessibleSpeech.h"

TAccessibleSpeech::TAccessibleSpeech(QWidget* window) : Window(window)
{
}

TAccessibleSpeech::~TAccessibleSpeech() = default;

void TAccessibleSpeech::Speak(const QString& words, const TAccessibleEventSink& tell)
{
    // The value must be a QString: Qt's bridge raises a notification only for text, and from the
    // element the event names, here the window, which a screen reader attends to whatever has focus.
    if (!Window)
        return;
    QAccessibleValueChangeEvent spoken(Window.data(), words);
    tell(&spoken);
}
