// A panel with a one-pixel outer and inner bevel, each raised or lowered, on a plain colour.
#pragma once

#include <QWidget>

class TBevelPanel : public QWidget {
public:
    enum class TBevel { Raised, Lowered };

    TBevelPanel(TBevel outer, TBevel inner, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const TBevel Outer;
    const TBevel Inner;
};
