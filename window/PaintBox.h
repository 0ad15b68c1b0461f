// A paint box: shows one off-screen image and reports presses and releases in its own pixels.
#pragma once

#include <cmath>
#include <functional>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

class TPaintBox : public QWidget {
public:
    TPaintBox(const QImage& image, QWidget* parent) : QWidget(parent), Image(image)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    std::function<void(int x, int y)> OnMouseDown;
    std::function<void(int x, int y)> OnMouseUp;
    // Asked to draw the image again for the screen's device pixel ratio when it paints at another
    // one: the window has moved to a screen of another ratio, or the ratio changed under it.
    std::function<void(double ratio)> OnDevicePixelRatio;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (OnDevicePixelRatio && Image.devicePixelRatio() != devicePixelRatioF())
            OnDevicePixelRatio(devicePixelRatioF());
        QPainter(this).drawImage(0, 0, Image);
    }
    // Every button counts and modifiers make no difference; a double click's second press is an
    // ordinary press (Qt's default double-click handler forwards it here).
    void mousePressEvent(QMouseEvent* event) override { forward(OnMouseDown, event); }
    void mouseReleaseEvent(QMouseEvent* event) override { forward(OnMouseUp, event); }

private:
    static void forward(const std::function<void(int, int)>& handler, QMouseEvent* event)
    {
        if (handler)
            handler(static_cast<int>(std::floor(event->position().x())),
                    static_cast<int>(std::floor(event->position().y())));
    }

    const QImage& Image;
};
