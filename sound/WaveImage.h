// The structural check of a RIFF WAVE file image before it is handed to the decoder.
#pragma once

#include <QByteArray>

// True when Image is a RIFF WAVE image whose chunks all lie within it and within the RIFF size,
// with a "fmt " chunk ahead of a "data" chunk. A truncated image fails this test: the decoder
// alone would play the part that is left.
bool IsWellFormedWaveImage(const QByteArray& image);
