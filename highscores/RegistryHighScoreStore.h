// The high scores of the current user kept in the Windows registry, under HKEY_CURRENT_USER\Zenkle.
#pragma once

#include "HighScoreStore.h"

// Each batch opens the key afresh through RegistryStore; texts go to and from the registry as UTF-16,
// whole in any script.
class RegistryHighScoreStore final : public HighScoreStore {
public:
    std::unique_ptr<StoreKey> Open() const override;
    QString Location() const override;
};
