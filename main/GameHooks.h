// Hooks.
#pragma once
