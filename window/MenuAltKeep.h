// Keeps a menu opened by an Alt chord open under a screen reader, whose key bridge may deliver the chord's Alt late.
#pragma once

#include <QObject>

class QMenu;

// With a screen reader listening, Qt's accessibility bridge holds each key until the screen reader has
// seen it, and posts it late to the window it first came to; a shortcut is taken before the bridge,
// so Alt+G opens the menu at once, and the chord's own Alt press may follow. The window passes keys
// to its open popup, and a menu closes on an Alt press: the menu would shut as soon as it opened. A
// press of Alt while the Alt that opened the menu is still held is no new press, so the menu keeps it
// from closing itself; an Alt pressed after that Alt's release closes the menu as always.
class TMenuAltKeep final : public QObject {
public:
    // Watches the menu, whose child it becomes.
    explicit TMenuAltKeep(QMenu* menu);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the Alt that was down when the menu opened is still held, as far as the menu has been told.
    bool OpenedAltHeld = false;
};
