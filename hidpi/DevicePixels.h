// Logical pixels to device pixels at a device pixel ratio, so that shapes tile without gaps or seams.
#pragma once

#include <cmath>
#include <QRect>

// Every logical edge lands on the nearest device edge, so neighbouring logical pixels never share
// or skip a device pixel, a one-pixel line stays sharp (one or more whole device pixels) at any
// ratio, and at ratio 1 every coordinate is unchanged.
struct TDevicePixels {
    double Ratio = 1.0;

    int operator()(int logical) const { return Ratio == 1.0 ? logical : int(std::floor(logical * Ratio + 0.5)); }
    QRect operator()(const QRect& logical) const
    {
        if (Ratio == 1.0)
            return logical;
        const int left = (*this)(logical.left());
        const int top = (*this)(logical.top());
        return QRect(left, top, (*this)(logical.left() + logical.width()) - left,
                     (*this)(logical.top() + logical.height()) - top);
    }
};
