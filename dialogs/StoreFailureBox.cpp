// The error boxes for a failed load or save of the high scores.
#include "StoreFailureBox.h"

#include "DialogLook.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

// Plain text: the failure names files, and a file name is no markup.
void ShowError(QWidget* owner, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Zenkle"), text, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    DialogLook::RoomForStrokes(&box);
    box.exec();
}

}  // namespace

QString HighScoreSaveFailureText(const QString& failure)
{
    return QCoreApplication::translate("StoreFailureBox",
                                       "Zenkle could not save the high scores.\n\n%1\n\n"
                                       "The high scores saved before are unchanged, and this session's scores stay "
                                       "in the table until Zenkle ends.")
        .arg(failure);
}

void ShowHighScoreSaveFailure(QWidget* owner, const QString& failure)
{
    ShowError(owner, HighScoreSaveFailureText(failure));
}

QString HighScoreLoadFailureText(const QString& failure)
{
    return QCoreApplication::translate("StoreFailureBox", "Zenkle could not read the high scores.\n\n%1").arg(failure);
}

void ShowHighScoreLoadFailure(QWidget* owner, const QString& failure)
{
    ShowError(owner, HighScoreLoadFailureText(failure));
}
