// How assistive technology finds the interfaces of the game's painted parts: the board, the preview and the score.
#pragma once

// Installs the factory that gives the main window's board, preview strip and score display their
// interfaces. Call it once the application object exists; nothing is made until assistive
// technology asks.
void InstallGameAccessibility();
