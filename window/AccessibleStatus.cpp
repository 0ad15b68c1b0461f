// The status panel as assistive technology sees it: the score and the preview of the next colours, as text.
#include "AccessibleStatus.h"

#include "AccessibleTexts.h"
#include "BoardRenderer.h"
#include "LCDLabel.h"

TAccessibleScore::TAccessibleScore(TLCDLabel* display) : TAccessibleTextLine(display, QAccessible::StaticText)
{
    RememberLine();
}

QString TAccessibleScore::Line() const
{
    return TAccessibleTexts::ScoreText(static_cast<const TLCDLabel*>(widget())->Caption());
}

TAccessiblePreview::TAccessiblePreview(QWidget* strip, const TBoardRenderer& renderer)
    : TAccessibleTextLine(strip, QAccessible::StaticText), Renderer(renderer)
{
    RememberLine();
}

QString TAccessiblePreview::Line() const
{
    return TAccessibleTexts::PreviewText({Renderer.PreviewColour(0), Renderer.PreviewColour(1), Renderer.PreviewColour(2)});
}
