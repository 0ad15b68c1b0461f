// The game's sounds in one table, each with the form component its wave is stored in, and the listener that plays them.
#include "GameSounds.h"

#include "ComponentStream.h"
#include "UWave.h"

#include <QFile>

QList<QByteArray> StoredGameSounds()
{
    QList<QByteArray> images;
    for (const TStoredSound& sound : GameSounds) {
        QByteArray image;
        QFile file(QStringLiteral(":/forms/") + QLatin1String(sound.Form));
        try {
            if (file.open(QIODevice::ReadOnly)) {
                const TStoredComponent form = ReadFormStream(file.readAll());
                for (const TStoredComponent& child : form.Children) {
                    if (child.Name != sound.Component)
                        continue;
                    // The component alone, read the way its form reads it into itself.
                    TWave wave;
                    for (const TStoredProperty& property : child.Properties)
                        ApplyStoredProperty(wave, property);
                    image = wave.WaveData()->Image();
                }
            }
        } catch (const EReadError&) {
            image.clear();
        }
        images << image;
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
