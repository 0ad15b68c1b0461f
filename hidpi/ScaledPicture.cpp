// Pictures kept at 1x, 2x and 3x: the one that suits a device pixel ratio, and a label that shows it.
#include "ScaledPicture.h"

#include "DevicePixels.h"

#include <algorithm>
#include <cmath>
#include <QPixmap>

namespace {

constexpr int LargestScale = 3;

QString AtScale(const QString& resource, int scale)
{
    if (scale == 1)
        return resource;
    const qsizetype dot = resource.lastIndexOf(QLatin1Char('.'));
    return resource.left(dot) + QStringLiteral("@%1x").arg(scale) + resource.mid(dot);
}

}  // namespace

QImage PictureForRatio(const QString& resource, double ratio)
{
    ratio = std::max(ratio, 1.0);
    // Rounds up so that a picture is shrunk rather than enlarged where possible: 1.25 asks for 2x,
    // and 4 is held to 3x. The small tolerance keeps a ratio a hair above 2 from asking for 3x.
    const int wanted = std::min(LargestScale, int(std::ceil(ratio - 1e-9)));
    QImage drawing;
    int scale = wanted;
    for (; scale >= 1 && drawing.isNull(); --scale)
        drawing = QImage(AtScale(resource, scale));
    // Undoes the loop's last decrement, which also runs after a successful load: if 3x is missing
    // and 2x loads, scale leaves the loop as 1 and becomes 2 again.
    ++scale;
    if (drawing.isNull())
        return drawing;
    drawing.setDevicePixelRatio(1.0);
    // At ratio 1.5 a 2x picture 64 pixels wide is 32 logical pixels, so it is scaled to 48.
    if (std::abs(ratio - scale) > 1e-9) {
        // The logical size times the ratio, as the screen will show it.
        const QSize logical(drawing.width() / scale, drawing.height() / scale);
        const TDevicePixels toDevice{ratio};
        const QSize device(toDevice(logical.width()), toDevice(logical.height()));
        drawing = drawing.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    drawing.setDevicePixelRatio(ratio);
    return drawing;
}

QIcon IconAtEveryScale(const QString& resource)
{
    QIcon icon;
    for (int scale = 1; scale <= LargestScale; ++scale) {
        const QPixmap pixmap(AtScale(resource, scale));
        if (!pixmap.isNull())
            icon.addPixmap(pixmap);
    }
    return icon;
}

TScaledPicture::TScaledPicture(const QString& resource, QWidget* parent) : QLabel(parent), Resource(resource)
{
    Choose();
}

void TScaledPicture::Choose()
{
    const QImage picture = PictureForRatio(Resource, devicePixelRatioF());
    if (picture.isNull())
        return;
    setPixmap(QPixmap::fromImage(picture));
    resize(picture.deviceIndependentSize().toSize());
}

// The ratio can change after construction, for instance when the window moves to another screen,
// so it is compared at each paint and the picture chosen again on a mismatch.
void TScaledPicture::paintEvent(QPaintEvent* event)
{
    const QPixmap shown = pixmap();
    if (!shown.isNull() && shown.devicePixelRatio() != devicePixelRatioF())
        Choose();
    QLabel::paintEvent(event);
}
