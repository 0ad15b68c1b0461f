// The game engine.
#include "GameEngine.h"
