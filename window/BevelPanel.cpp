// A panel with a one-pixel outer and inner bevel, each raised or lowered, on a plain colour.
#include "BevelPanel.h"

#include <QPainter>

TBevelPanel::TBevelPanel(TBevel outer, TBevel inner, QWidget* parent) : QWidget(parent), Outer(outer), Inner(inner)
{
    setAutoFillBackground(true);
}

void TBevelPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor light = palette().color(QPalette::Light);
    const QColor shadow = palette().color(QPalette::Dark);
    // A raised ring is lit on its top and left edges and shaded on the bottom and right.
    const auto ring = [&](QRect r, TBevel bevel) {
        const QColor topLeft = bevel == TBevel::Raised ? light : shadow;
        const QColor bottomRight = bevel == TBevel::Raised ? shadow : light;
        painter.fillRect(r.left(), r.top(), r.width() - 1, 1, topLeft);
        painter.fillRect(r.left(), r.top(), 1, r.height() - 1, topLeft);
        painter.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
        painter.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
    };
    ring(rect(), Outer);
    ring(rect().adjusted(1, 1, -1, -1), Inner);
}
