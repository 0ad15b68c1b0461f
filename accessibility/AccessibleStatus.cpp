// The status panel as assistive technology sees it: the score and the preview of the next colours, as text.
#include "AccessibleStatus.h"

#include "AccessibleTexts.h"
#include "LCDLabel.h"

#include <utility>

TAccessibleScore::TAccessibleScore(TLCDLabel* display) : TAccessibleTextLine(display, QAccessible::StaticText)
{
    RememberLine();
}

QString TAccessibleScore::Line() const
{
    return TAccessibleTexts::ScoreText(static_cast<const TLCDLabel*>(widget())->Caption());
}

TAccessiblePreview::TAccessiblePreview(QWidget* strip, TSlotColour shownColour)
    : TAccessibleTextLine(strip, QAccessible::StaticText), ShownColour(std::move(shownColour))
{
    RememberLine();
}

QString TAccessiblePreview::Line() const
{
    return TAccessibleTexts::PreviewText({ShownColour(0), ShownColour(1), ShownColour(2)});
}
