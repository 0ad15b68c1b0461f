// The rules of the game as the Instructions box shows them, in English and in the player's language.
#pragma once

#include <QString>

namespace RulesText {

// Five paragraphs, as written.
QString English();
// The same, translated.
QString Translated();

}  // namespace RulesText
