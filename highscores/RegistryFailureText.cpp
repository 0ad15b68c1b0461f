// Words a registry store failure for the player; built on every platform, so its texts are translated
// and tested where the registry itself is not.
#include "RegistryFailureText.h"

#include <QCoreApplication>

QString RegistryFailureText(const RegistryFailure& failure)
{
    const QString name = QString::fromStdWString(failure.Name);
    const QString reason = QString::fromStdWString(failure.Reason);
    switch (failure.What) {
    case RegistryFailure::Step::OpenStore:
        //: %1 is a registry key's name, %2 Windows' own description of the error.
        return QCoreApplication::translate("RegistryStore", "HKEY_CURRENT_USER\\%1 could not be opened: %2.")
            .arg(name, reason);
    case RegistryFailure::Step::CreateKey:
        //: %1 is a registry key's name, %2 Windows' own description of the error.
        return QCoreApplication::translate("RegistryStore", "The key %1 could not be created: %2.").arg(name, reason);
    case RegistryFailure::Step::DeleteKey:
        //: %1 is a registry key's name, %2 Windows' own description of the error.
        return QCoreApplication::translate("RegistryStore", "The key %1 could not be deleted: %2.").arg(name, reason);
    case RegistryFailure::Step::WriteValue:
        //: %1 is a registry value's name (key\\value), %2 Windows' own description of the error.
        return QCoreApplication::translate("RegistryStore", "The value %1 could not be written: %2.").arg(name, reason);
    }
    return reason;
}
