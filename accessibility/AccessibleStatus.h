// The status panel as assistive technology sees it: the score and the preview of the next colours, as text.
#pragma once

#include "AccessibleTextLine.h"
#include "GameEngine.h"

#include <functional>

class TLCDLabel;

// "Score: 42", from what the score display shows.
class TAccessibleScore final : public TAccessibleTextLine {
public:
    explicit TAccessibleScore(TLCDLabel* display);
    QString Line() const override;
};

// "Next balls: red, blue, yellow", from what the preview strip shows: the colour drawn in each of its
// three slots, asked of whoever paints the strip.
class TAccessiblePreview final : public TAccessibleTextLine {
public:
    using TSlotColour = std::function<TCellValue(int slot)>;
    TAccessiblePreview(QWidget* strip, TSlotColour shownColour);
    QString Line() const override;

private:
    const TSlotColour ShownColour;
};
