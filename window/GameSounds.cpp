// The game's sounds in one table, each with the form component its wave is stored in, and the listener that plays them.
#include "GameSounds.h"

#include "ComponentStream.h"
#include "UWave.h"

QList<QByteArray> StoredGameSounds(const QObject& form)
{
    QList<QByteArray> images;
    for (const TStoredSound& sound : GameSounds) {
        const QString component = QString::fromLatin1(sound.Component);
        // The form's own sounds it has read already; another form's are read into a stand-in that holds
        // only that form's waves, the way the form reads itself, without making its widgets.
        QObject standIn;
        const QObject* holder = &form;
        if (form.objectName() != QLatin1String(sound.Form)) {
            standIn.setObjectName(QLatin1String(sound.Form));
            MakeSoundComponents(standIn);
            try {
                ReadFormResource(QStringLiteral(":/forms/") + QLatin1String(sound.Form), standIn);
            } catch (const EReadError&) {
                images << QByteArray();
                continue;
            }
            holder = &standIn;
        }
        const auto* wave = holder->findChild<TWave*>(component, Qt::FindDirectChildrenOnly);
        images << (wave ? wave->WaveData()->Image() : QByteArray());
    }
    return images;
}

void MakeSoundComponents(QObject& form)
{
    for (const TStoredSound& sound : GameSounds) {
        if (form.objectName() != QLatin1String(sound.Form))
            continue;
        auto* wave = new TWave(&form);
        wave->setObjectName(QLatin1String(sound.Component));
    }
}

TGameSounds::TGameSounds(QObject& form) : Form(form)
{
}

TWave* TGameSounds::Wave(TGameSound sound) const
{
    for (const TStoredSound& stored : GameSounds)
        if (stored.Sound == sound && Form.objectName() == QLatin1String(stored.Form))
            return Form.findChild<TWave*>(QLatin1String(stored.Component), Qt::FindDirectChildrenOnly);
    return nullptr;
}

void TGameSounds::Heard(const TGameEvent& event)
{
    TWave* wave = nullptr;
    if (std::holds_alternative<TRunCleared>(event))
        wave = Wave(TGameSound::RunCleared);
    else if (std::holds_alternative<TPressRefused>(event))
        wave = Wave(TGameSound::Refused);
    if (wave)
        wave->Play();
}
