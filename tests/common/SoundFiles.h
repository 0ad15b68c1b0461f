// The game's sound files as they stand in the source tree; tests that use it define ZENKLE_SOUNDS_DIR.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Empty when the file cannot be read.
inline QByteArray SoundFile(const QString& Name)
{
    QFile file(QStringLiteral(ZENKLE_SOUNDS_DIR "/") + Name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
