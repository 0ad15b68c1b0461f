// Keeps a menu opened by an Alt chord open under a screen reader, whose key bridge may deliver the chord's Alt late.
#include "MenuAltKeep.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

TMenuAltKeep::TMenuAltKeep(QMenu* menu) : QObject(menu)
{
    menu->installEventFilter(this);
}

bool TMenuAltKeep::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show: OpenedAltHeld = QGuiApplication::keyboardModifiers().testFlag(Qt::AltModifier); break;
    case QEvent::KeyRelease:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt)
            OpenedAltHeld = false;
        break;
    case QEvent::KeyPress:
        if (OpenedAltHeld && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt)
            return true;
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}
