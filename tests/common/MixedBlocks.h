// Counting the 2 x 2 device-pixel blocks that are not one colour, which tells a picture drawn at
// device resolution from one blown up from 1x.
#pragma once

#include <QImage>
#include <QRect>

// Aligned 2 x 2 blocks of device pixels in an area that are not one colour: a picture blown up
// from 1x has none.
inline int mixedBlocks(const QImage& image, const QRect& area)
{
    int mixed = 0;
    for (int y = area.top() & ~1; y + 1 <= area.bottom(); y += 2)
        for (int x = area.left() & ~1; x + 1 <= area.right(); x += 2) {
            const QRgb p = image.pixel(x, y);
            if (image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p || image.pixel(x + 1, y + 1) != p)
                ++mixed;
        }
    return mixed;
}
