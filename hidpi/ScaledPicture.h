// Pictures kept at 1x, 2x and 3x: the one that suits a device pixel ratio, and a label that shows it.
#pragma once

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QString>

// The picture `resource` ("name.png", with "name@2x.png" and "name@3x.png" beside it) for a screen
// of the given device pixel ratio, with that ratio set, so it paints at its logical size. An
// integral ratio up to 3 gets its own drawing pixel for pixel; any other ratio is smoothly scaled
// from the next larger drawing (from 3x above 3). A missing size falls back to the largest smaller
// one; a missing picture gives a null image.
QImage PictureForRatio(const QString& resource, double ratio);

// An icon holding the 1x, 2x and 3x drawings of `resource`, for the window system to choose from.
QIcon IconAtEveryScale(const QString& resource);

// A label that shows a picture at its logical size, drawn for the screen it is on: moving to a
// screen with another device pixel ratio picks the drawing again.
class TScaledPicture : public QLabel {
public:
    TScaledPicture(const QString& resource, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Choose();

    const QString Resource;
};
