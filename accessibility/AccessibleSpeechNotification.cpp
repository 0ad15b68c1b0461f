// A turn's words told to screen readers through AT-SPI: a notification object of their own, shown.
#include "AccessibleSpeech.h"

#include "AccessibleLeaf.h"

#include <utility>

namespace {

// Words to speak once: an object of the notification role, which a screen reader reads out when it
// is shown, wherever its attention is. Each is an object of its own, so words told right after
// others keep their own while the screen reader asks for them.
class TAccessibleAnnouncement final : public TAccessibleLeaf {
public:
    TAccessibleAnnouncement(QWidget* window, QString message);

    bool isValid() const override { return Window != nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text kind) const override;
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override;

private:
    const QPointer<QWidget> Window;
    const QString Message;
};

TAccessibleAnnouncement::TAccessibleAnnouncement(QWidget* window, QString message)
    : Window(window), Message(std::move(message))
{
}

QWindow* TAccessibleAnnouncement::window() const
{
    return Window ? Window->windowHandle() : nullptr;
}

QAccessibleInterface* TAccessibleAnnouncement::parent() const
{
    return Window ? QAccessible::queryAccessibleInterface(Window) : nullptr;
}

QString TAccessibleAnnouncement::text(QAccessible::Text kind) const
{
    return kind == QAccessible::Name ? Message : QString();
}

QAccessible::State TAccessibleAnnouncement::state() const
{
    QAccessible::State state;
    state.invisible = !Window || !Window->isVisible();
    return state;
}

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
