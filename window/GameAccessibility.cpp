// How assistive technology finds the interfaces of the game's painted parts: the board, the preview and the score.
#include "GameAccessibility.h"

#include "AccessibleBoard.h"
#include "AccessiblePixels.h"
#include "AccessibleStatus.h"
#include "BevelPanel.h"
#include "LCDLabel.h"
#include "PaintBox.h"
#include "uMain.h"

#include <QAccessible>

namespace {

QAccessibleInterface* GameInterface(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    auto* main = qobject_cast<TfrmMain*>(widget->window());
    if (!main)
        return nullptr;
    if (widget == main->pbGrid)
        return new TAccessibleBoard(widget, main->Game().State());
    if (widget == main->pbTopBalls)
        return new TAccessiblePreview(
            widget, [&renderer = main->Renderer()](int slot) { return renderer.PreviewColour(slot); });
    if (widget == main->lblScore)
        return new TAccessibleScore(main->lblScore);
    // The containers of the parts above tell their places in the screen's pixels too, so that a screen
    // reader looking for what lies under its pointer finds its way down to them.
    if (widget == main)
        return new TAccessibleScaledWidget(widget, QAccessible::Window);
    if (widget == main->centralWidget() || widget == main->Panel1)
        return new TAccessibleScaledWidget(widget, QAccessible::Client);
    return nullptr;
}

}  // namespace

void InstallGameAccessibility()
{
    QAccessible::installFactory(GameInterface);
}
