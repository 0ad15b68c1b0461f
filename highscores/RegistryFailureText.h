// A failure of the Windows registry store, worded in the player's language.
#pragma once

#include "RegistryStore.h"

#include <QString>

// The step and the key or value in the player's language; Windows' own description of the error, which
// Windows gives in the system's language, follows as it came.
QString RegistryFailureText(const RegistryFailure& failure);
