// The About box: the program's name, its version and build date, and a note from its authors.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// One modeless box for the whole run: OK, Enter or the close box hide it, ShowAbout shows it again.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* owner);

    // Shows the box without blocking the owner, or brings it to the front when it is open already.
    void ShowAbout();

private:
    void FormCreate();
    void OKButtonClick();

    QFrame* Panel1;
    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* lblVersion;
    QLabel* Comments;
    QPushButton* OKButton;
};
