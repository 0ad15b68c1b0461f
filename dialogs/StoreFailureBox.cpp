// The error box for a failed save of the high scores.
#include "StoreFailureBox.h"

#include <QMessageBox>

QString HighScoreSaveFailureText(const QString& failure) {
    return QStringLiteral("Zenkle could not save the high scores.\n\n%1\n\n"
                          "The high scores saved before are unchanged, and this session's scores stay in the "
                          "table until Zenkle ends.")
        .arg(failure);
}

void ShowHighScoreSaveFailure(QWidget* owner, const QString& failure) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Zenkle"), HighScoreSaveFailureText(failure),
                    QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
