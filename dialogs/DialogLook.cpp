// The look the dialogs share: fonts, colours, the white panel, plain labels and pictures.
#include "DialogLook.h"

#include "ScaledPicture.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

namespace DialogLook {

QFont Font(const QString& family, int pixelSize, bool bold) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont FormFont() { return Font(QStringLiteral("MS Sans Serif"), 11); }

void MakeFixedDialog(QDialog* dialog, QSize clientSize, Qt::WindowFlags titleBar) {
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | titleBar);
    dialog->setFixedSize(clientSize);
    dialog->setFont(FormFont());
    dialog->setSizeGripEnabled(false);
}

void CentreOnScreen(QWidget* dialog) {
    if (const QScreen* screen = dialog->screen()) {
        const QRect frame = dialog->frameGeometry();
        dialog->move(screen->availableGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2));
    }
}

QFrame* WhitePanel(QWidget* parent, const QString& name, const QRect& geometry) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setGeometry(geometry);
    // A sunken box is the groove that a lowered outer and a raised inner bevel make together.
    panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setMidLineWidth(0);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, clWhite);
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
    return panel;
}

QLabel* PlainLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    if (geometry.size().isEmpty()) {
        label->move(geometry.topLeft());
        label->adjustSize();
    } else {
        label->setGeometry(geometry);
    }
    return label;
}

void SetTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

QLabel* Picture(QWidget* parent, const QString& name, const QString& resource, const QRect& geometry) {
    // Placed first, then sized to the picture, which is drawn for the screen's pixel ratio.
    auto* picture = new TScaledPicture(resource, parent);
    picture->setObjectName(name);
    picture->move(geometry.topLeft());
    if (picture->pixmap().isNull())
        picture->resize(geometry.size());
    return picture;
}

}  // namespace DialogLook
