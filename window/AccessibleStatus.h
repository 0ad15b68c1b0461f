// The status panel as assistive technology sees it: the score and the preview of the next colours, as text.
#pragma once

#include "AccessibleTextLine.h"

class TBoardRenderer;
class TLCDLabel;

// "Score: 42", from what the score display shows.
class TAccessibleScore final : public TAccessibleTextLine {
public:
    explicit TAccessibleScore(TLCDLabel* display);
    QString Line() const override;
};

// "Next balls: red, blue, yellow", from what the preview strip shows.
class TAccessiblePreview final : public TAccessibleTextLine {
public:
    TAccessiblePreview(QWidget* strip, const TBoardRenderer& renderer);
    QString Line() const override;

private:
    const TBoardRenderer& Renderer;
};
