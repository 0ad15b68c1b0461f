// A turn's words told to screen readers through AT-SPI: a notification object of their own, shown.
#include "AccessibleSpeech.h"

#include "AccessibleNarrator.h"

namespace {

// A screen reader reads a notification's words only when it comes to its event, and on a busy
// desktop it was seen a dozen turns behind, speaking bare "notification" for words already let go.
// Each is a few bytes: keeping the last turns' for far longer than any reader lags costs nothing.
constexpr std::size_t KeptNotifications = 100;

}  // namespace

TAccessibleSpeech::TAccessibleSpeech(QWidget* window) : Window(window)
{
}

TAccessibleSpeech::~TAccessibleSpeech()
{
    for (const QAccessible::Id id : Told)
        QAccessible::deleteAccessibleInterface(id);
}

void TAccessibleSpeech::Speak(const QString& words, const TAccessibleEventSink& tell)
{
    const QAccessible::Id id = QAccessible::registerAccessibleInterface(new TAccessibleAnnouncement(Window, words));
    Told.push_back(id);
    QAccessibleEvent shown(QAccessible::accessibleInterface(id), QAccessible::ObjectShow);
    tell(&shown);
    if (Told.size() > KeptNotifications) {
        QAccessible::deleteAccessibleInterface(Told.front());
        Told.pop_front();
    }
}
