// The dialog that shows the three top-ten tables on three tabs, opened on the level being played.
#pragma once

#include "HighScoreStore.h"

#include <QDialog>

class QPushButton;
class QTabWidget;

// "Zenkle! - High Score Tables": read-only; built from the table as it is when the dialog is made.
class TfrmScoreBoard : public QDialog {
    Q_OBJECT

public:
    // level, 1 to 3, chooses the tab shown first.
    TfrmScoreBoard(QWidget* owner, const HighScoreTable& table, int level);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate(const HighScoreTable& table);
    void FormActivate();
    void OkBtnClick();

    QPushButton* OkBtn;
    QTabWidget* PageControl1;
    int ShownLevel;
    bool Opened = false;
};
