// Where the window's parts lie in the screen's own pixels, the units of the desktop's accessibility bus.
#pragma once

#include <QAccessibleWidget>
#include <QPoint>
#include <QRect>

class QWidget;

// Qt 6.4's desktop-bus bridge passes Qt's logical pixels on as they are, while a screen reader points
// in the screen's pixels: at a scale factor of 2 every part would lie at half its place and size. The
// interfaces of the game's window convert themselves. Elsewhere (a platform's own bridge converts)
// the two are the same.
// A rectangle of logical screen coordinates, on the widget's screen, in the screen's pixels.
QRect ScreenPixels(const QWidget* widget, const QRect& logical);
// A point in the screen's pixels, on the widget's screen, in logical screen coordinates.
QPoint LogicalPoint(const QWidget* widget, const QPoint& screenPixels);

// A widget of the window, told in the screen's pixels, and the child under a point found in them.
class TAccessibleScaledWidget : public QAccessibleWidget {
public:
    TAccessibleScaledWidget(QWidget* widget, QAccessible::Role role);
    QRect rect() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
};
