// The player's language: the game's own texts and Qt's, chosen from the locale's languages.
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

#include <array>
#include <memory>

namespace {
// Qt lays the window and the dialogs out from the right when the translations it has installed turn this
// text into "RTL", so each of the game's translations says which way its language runs, whether or not
// Qt's own translations for it are installed.
[[maybe_unused]] constexpr std::array<const char*, 2> LayoutDirection = QT_TRANSLATE_NOOP3(
    "QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in right-to-left languages "
    "(such as Hebrew and Arabic) to get proper widget layout.");

// The language a name from the locale's list asks for. Portuguese is written one way in Brazil and another in
// Portugal and every other country that speaks it; Qt reads a bare "pt" as Brazil's, but gettext, whose
// LANGUAGE list is where a bare "pt" comes from, reads it as Portugal's, and so do the desktop's other programs.
QLocale Asked(const QString& name)
{
    const QLocale language(name);
    if (language.language() != QLocale::Portuguese)
        return language;
    const QStringList parts = QString(name).replace(QLatin1Char('_'), QLatin1Char('-')).split(QLatin1Char('-'));
    if (parts.contains(QStringLiteral("BR"), Qt::CaseInsensitive))
        return language;
    return QLocale(QLocale::Portuguese, QLocale::Portugal);
}

// Whether the game's translation of a language is written in the script the locale asks for. Punjabi is
// written in Gurmukhi in India, the game's, and in Shahmukhi, an Arabic script, in Pakistan, whose readers
// seldom read Gurmukhi: for them the next language of the list is tried.
bool WrittenInItsScript(const QLocale& language)
{
    return language.language() != QLocale::Punjabi || language.script() == QLocale::GurmukhiScript;
}
}  // namespace

QString InstallTranslations(QCoreApplication& application, const QLocale& locale)
{
    for (const QString& name : locale.uiLanguages()) {
        const QLocale language = Asked(name);
        // The texts are written in English: a player who puts English before any other language gets them as
        // they are, and no later language in the list takes over.
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            return {};
        if (!WrittenInItsScript(language))
            continue;
        auto own = std::make_unique<QTranslator>(&application);
        if (!own->load(language, QStringLiteral("zenkle"), QStringLiteral("_"), QLatin1String(TranslationsFolder)))
            continue;
        const QString loaded = own->language();
        application.installTranslator(own.release());
        // The buttons of message boxes and the edit box's menu are Qt's; they speak the same language.
        // Some languages (Swedish) Qt still ships only in its older catalogue of all its modules, "qt_".
        auto qt = std::make_unique<QTranslator>(&application);
        const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (qt->load(language, QStringLiteral("qtbase"), QStringLiteral("_"), qtFolder) ||
            qt->load(language, QStringLiteral("qt"), QStringLiteral("_"), qtFolder))
            application.installTranslator(qt.release());
        return loaded;
    }
    return {};
}
