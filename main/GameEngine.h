// The game engine.
#pragma once
