// The player's language: the game's own texts and Qt's, chosen from the locale's languages.
#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

// Installs the translations for the first of the locale's languages (LANGUAGE, then LC_ALL,
// LC_MESSAGES or LANG on Unix) that the game speaks, with Qt's own texts in the same language.
// English, or no language the game speaks, keeps the English texts. Portuguese is Brazil's only where
// the name says Brazil ("pt_BR"); a bare "pt" and every other country's is Portugal's. Returns the
// translation's language ("de", "pt_BR"), or an empty string for English.
QString InstallTranslations(QCoreApplication& application, const QLocale& locale = QLocale::system());

// The game's translations as they are built into it, one resource file per language.
inline constexpr char TranslationsFolder[] = ":/i18n";
