// Where the window's parts lie in the screen's own pixels, the units of the desktop's accessibility bus.
#include "AccessiblePixels.h"

#include <QScreen>
#include <QWidget>

#include <cmath>

namespace {

// How many of the screen's pixels a logical pixel spans, as far as the bus is concerned.
double BusScale(const QWidget* widget)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return widget ? widget->devicePixelRatioF() : 1.0;
#else
    Q_UNUSED(widget);
    return 1.0;
#endif
}

// A screen keeps its top-left corner in both kinds of pixels; only the distances from it scale.
QPoint ScreenOrigin(const QWidget* widget)
{
    const QScreen* screen = widget ? widget->screen() : nullptr;
    return screen ? screen->geometry().topLeft() : QPoint();
}

}  // namespace

QRect ScreenPixels(const QWidget* widget, const QRect& logical)
{
    const double scale = BusScale(widget);
    if (scale == 1.0 || logical.isNull())
        return logical;
    const QPoint origin = ScreenOrigin(widget);
    const auto scaled = [&](QPoint p) {
        const QPoint offset = p - origin;
        return origin + QPoint(int(std::lround(offset.x() * scale)), int(std::lround(offset.y() * scale)));
    };
    // The far edge scales as an edge, so that neighbouring rectangles still meet without a gap.
    return QRect(scaled(logical.topLeft()),
                 scaled(logical.topLeft() + QPoint(logical.width(), logical.height())) - QPoint(1, 1));
}

QPoint LogicalPoint(const QWidget* widget, const QPoint& screenPixels)
{
    const double scale = BusScale(widget);
    if (scale == 1.0)
        return screenPixels;
    const QPoint origin = ScreenOrigin(widget);
    const QPoint offset = screenPixels - origin;
    return origin + QPoint(int(std::floor(offset.x() / scale)), int(std::floor(offset.y() / scale)));
}

TAccessibleScaledWidget::TAccessibleScaledWidget(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role)
{
}

QRect TAccessibleScaledWidget::rect() const
{
    return ScreenPixels(widget(), QAccessibleWidget::rect());
}

QAccessibleInterface* TAccessibleScaledWidget::childAt(int x, int y) const
{
    // Children of other kinds tell logical rectangles: each is asked about the point in its own units.
    const QPoint logical = LogicalPoint(widget(), QPoint(x, y));
    for (int i = childCount() - 1; i >= 0; --i) {
        QAccessibleInterface* child = this->child(i);
        if (!child || !child->isValid() || child->state().invisible)
            continue;
        const bool scaled = dynamic_cast<const TAccessibleScaledWidget*>(child) != nullptr;
        if (child->rect().contains(scaled ? QPoint(x, y) : logical))
            return child;
    }
    return nullptr;
}
