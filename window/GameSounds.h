// The game's sounds in one table, each with the form component its wave is stored in, and the listener that plays them.
#pragma once

#include "GameEvents.h"

#include <array>
#include <QByteArray>
#include <QList>

class QObject;
class TWave;

enum class TGameSound { RunCleared, Refused, HighScore };

struct TStoredSound {
    TGameSound Sound;
    const char* Form;       // the form's name, as its stored properties are embedded (":/forms/<Form>")
    const char* Component;  // the TWave of that form that holds the wave
};

// A sound added here is got ready with the others; one of the main form gets its TWave there.
inline constexpr std::array<TStoredSound, 3> GameSounds{{
    {TGameSound::RunCleared, "frmMain", "Wave1"},
    {TGameSound::Refused, "frmMain", "Wave2"},
    {TGameSound::HighScore, "HighScoreForm", "Wave1"},
}};

// Every sound's wave as stored with its form, in the table's order: what the sound player gets ready.
// The sounds of `form` come from its own waves, which it has read; another form's are read from its
// stored properties, without making that form. Empty for a form that cannot be read.
QList<QByteArray> StoredGameSounds(const QObject& form);

// Makes the TWave of each of the form's sounds, named as its component, for the stored form to fill.
void MakeSoundComponents(QObject& form);

// Plays the main form's sounds as the turns are shown: the chime when a run is cleared, the knock
// when a press is refused.
class TGameSounds final : public TGameListener {
public:
    explicit TGameSounds(QObject& form);
    void Heard(const TGameEvent& event) override;

private:
    TWave* Wave(TGameSound sound) const;

    QObject& Form;
};
