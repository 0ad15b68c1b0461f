// Every language the game speaks, tried on the real window and dialogs: each text is its translation from the
// language's .ts file, the menu keeps unique keys and its shortcuts, Qt's own texts follow, and no text is cut off.
#include "DialogLook.h"
#include "DialogTestKit.h"
#include "GameAccessibility.h"
#include "LCDLabel.h"
#include "PaintBox.h"
#include "RegistryFailureText.h"
#include "StoreFailureBox.h"
#include "Translations.h"
#include "uAbout.h"
#include "uHighScores.h"
#include "uMain.h"
#include "uNewHighScore.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextLayout>
#include <QTranslator>
#include <QtTest>
#include <QXmlStreamReader>

#include <algorithm>

using namespace DialogTestKit;

namespace {

// One language's .ts file: the translation of each message by context and English source; a message
// with plural forms has them all, in the language's order.
class TsFile {
public:
    explicit TsFile(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        QXmlStreamReader xml(&file);
        QString context, source;
        QStringList forms;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"name") {
                context = xml.readElementText();
            } else if (xml.name() == u"source") {
                source = xml.readElementText();
            } else if (xml.name() == u"translation") {
                forms.clear();
                // A plain message holds its text; a plural one holds one numerusform each.
                while (!(xml.isEndElement() && xml.name() == u"translation")) {
                    xml.readNext();
                    if (xml.isCharacters() && !xml.isWhitespace())
                        forms << xml.text().toString();
                    else if (xml.isStartElement() && xml.name() == u"numerusform")
                        forms << xml.readElementText();
                }
                messages_.insert(context + QLatin1Char('\n') + source, forms);
            }
        }
    }

    bool IsEmpty() const { return messages_.isEmpty(); }

    // Every message: its context and English source apart by a line feed, and its translation's forms.
    const QHash<QString, QStringList>& Messages() const { return messages_; }

    QString operator()(const char* context, const QString& source) const
    {
        const QStringList forms = Forms(context, source);
        return forms.value(0, QStringLiteral("<no translation of \"%1\" in %2>").arg(source, QLatin1String(context)));
    }
    QStringList Forms(const char* context, const QString& source) const
    {
        return messages_.value(QLatin1String(context) + QLatin1Char('\n') + source);
    }

private:
    QHash<QString, QStringList> messages_;
};

QString TsPath(const QString& language)
{
    return QStringLiteral(ZENKLE_TRANSLATIONS_DIR "/zenkle_%1.ts").arg(language);
}

// The game's and Qt's translations for one locale, installed as the program installs them at start, and
// taken away again at the end of the test.
class Speaking {
public:
    explicit Speaking(const QString& locale) : Language(InstallTranslations(*qApp, QLocale(locale))) {}
    ~Speaking()
    {
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    const QString Language;
};

// The texts of a widget's menu, the menu's title first.
QStringList MenuTexts(QMenu* menu)
{
    QStringList texts{menu->title()};
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

QString Plain(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// Where a widget shows text, the text fits it whole: a label's text within the label (wrapped or not), a
// button's text with the style's margins, a group box's title; and no two texts of one parent overlap,
// and none reaches out of its parent. Returns what is wrong, or an empty string.
QString CutOffTexts(QWidget* top)
{
    QStringList wrong;
    const auto name = [](const QWidget* w) {
        return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    };
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    widgets.prepend(top);
    for (QWidget* widget : widgets) {
        if (!widget->isVisibleTo(top))
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
            const QRect room = label->contentsRect();
            if (label->wordWrap()) {
                if (label->heightForWidth(room.width()) > room.height())
                    wrong << QStringLiteral("%1 needs %2 pixels of height, has %3")
                                 .arg(name(label))
                                 .arg(label->heightForWidth(room.width()))
                                 .arg(room.height());
            } else {
                const QRect text = label->fontMetrics().boundingRect(QRect(), 0, label->text());
                if (text.width() > room.width() || text.height() > room.height())
                    wrong << QStringLiteral("%1: text %2 x %3 in %4 x %5")
                                 .arg(name(label))
                                 .arg(text.width())
                                 .arg(text.height())
                                 .arg(room.width())
                                 .arg(room.height());
            }
        }
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            const int margins = 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
            const int text = button->fontMetrics().horizontalAdvance(Plain(button->text()));
            if (text + margins > button->width())
                wrong << QStringLiteral("%1: text %2 wide in %3")
                             .arg(name(button))
                             .arg(text + margins)
                             .arg(button->width());
        }
        if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.subControls = QStyle::SC_GroupBoxLabel;
            const QRect title =
                group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
            // The ink, not the advance: a full-width colon ends a Chinese or Japanese title in blank space.
            if (title.right() >= group->width() ||
                group->fontMetrics().boundingRect(group->title()).width() > title.width())
                wrong << QStringLiteral("%1: title reaches %2 of %3")
                             .arg(name(group))
                             .arg(title.right())
                             .arg(group->width());
        }
        if (auto* tabs = qobject_cast<QTabWidget*>(widget); tabs && tabs->tabBar()->sizeHint().width() > tabs->width())
            wrong << QStringLiteral("%1: tabs %2 wide in %3")
                         .arg(name(tabs))
                         .arg(tabs->tabBar()->sizeHint().width())
                         .arg(tabs->width());

        // The texts of one parent, each inside it and clear of the others.
        QList<QWidget*> texts;
        for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const auto* label = qobject_cast<QLabel*>(child);
            if (child->isVisibleTo(top) && ((label && !label->text().isEmpty()) || qobject_cast<QPushButton*>(child) ||
                                            qobject_cast<QLineEdit*>(child)))
                texts << child;
        }
        for (qsizetype i = 0; i < texts.size(); ++i) {
            if (!widget->rect().contains(texts[i]->geometry()))
                wrong << QStringLiteral("%1 reaches out of %2").arg(name(texts[i]), name(widget));
            for (qsizetype j = i + 1; j < texts.size(); ++j)
                if (texts[i]->geometry().intersects(texts[j]->geometry()))
                    wrong << QStringLiteral("%1 overlaps %2").arg(name(texts[i]), name(texts[j]));
        }
    }
    return wrong.join(QStringLiteral("; "));
}

// Every text a widget of top shows, with the font it is drawn in, is drawn whole: no character falls to the
// empty box of a glyph that neither the widget's font nor any font Qt falls back to has. Returns what is
// missing, or an empty string.
QString UndrawnTexts(QWidget* top)
{
    QStringList wrong;
    const auto check = [&](const QWidget* widget, QString text) {
        text = Plain(text).replace(QLatin1Char('\n'), QChar::LineSeparator);
        QTextLayout layout(text, widget->font());
        layout.beginLayout();
        while (layout.createLine().isValid()) {
        }
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns()) {
            const QList<quint32> glyphs = run.glyphIndexes();
            // A script no font of the machine has comes in a run of Qt's own empty boxes, a font without tables.
            const QRawFont font = run.rawFont();
            if (!font.isValid() || font.fontTable("cmap").isEmpty()) {
                wrong << QStringLiteral("%1: \"%2\" in no font").arg(widget->objectName(), text);
                continue;
            }
            if (const qsizetype boxes = glyphs.count(0); boxes > 0)
                wrong << QStringLiteral("%1: %2 of \"%3\" missing from %4")
                             .arg(widget->objectName())
                             .arg(boxes)
                             .arg(text, font.familyName());
            // A vowel sign or mark the shaper cannot join to a letter (Thai, Bengali, Tamil, Devanagari) stands
            // on a dotted circle that no text of the game holds.
            const QList<quint32> circle = font.glyphIndexesForString(QStringLiteral("\u25CC"));
            if (!circle.isEmpty() && circle[0] != 0 && glyphs.contains(circle[0]))
                wrong << QStringLiteral("%1: a mark of \"%2\" on a dotted circle in %3")
                             .arg(widget->objectName(), text, font.familyName());
        }
    };
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    widgets.prepend(top);
    for (QWidget* widget : widgets) {
        if (const auto* label = qobject_cast<QLabel*>(widget))
            check(label, label->text());
        else if (const auto* button = qobject_cast<QAbstractButton*>(widget))
            check(button, button->text());
        else if (const auto* group = qobject_cast<QGroupBox*>(widget))
            check(group, group->title());
        else if (const auto* tabs = qobject_cast<QTabBar*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                check(tabs, tabs->tabText(i));
        else if (auto* menu = qobject_cast<QMenu*>(widget))
            for (const QString& text : MenuTexts(menu))
                check(menu, text);
    }
    return wrong.join(QStringLiteral("; "));
}

// With ZENKLE_SCREENSHOTS set to a folder, a picture of each dialog in each language, to look at.
void Keep(QWidget* widget, const QString& what)
{
    const QString folder = qEnvironmentVariable("ZENKLE_SCREENSHOTS");
    if (!folder.isEmpty())
        widget->grab().save(QDir(folder).filePath(QStringLiteral("%1-%2.png").arg(QTest::currentDataTag(), what)));
}

// A score text as long as the language makes it: the longest level name, a six-digit score, place 10.
int LongestLevel()
{
    int longest = 1;
    for (int level = 2; level <= 3; ++level)
        if (DialogLook::LevelTitle(level).size() > DialogLook::LevelTitle(longest).size())
            longest = level;
    return longest;
}

// The name-entry dialog, silent, with a score text as long as the language makes it, shown on screen.
bool ShowWithLongestScore(THighScoreForm& winner)
{
    winner.PlayWave1 = [] {};
    winner.SetScoreText(THighScoreForm::ScoreText(123456, 10, DialogLook::LevelTitle(LongestLevel())));
    winner.show();
    return QTest::qWaitForWindowExposed(&winner);
}

}  // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private:
    QWidget owner_;

    // The rows every test runs: the language of the .ts file and a locale that speaks it.
    // Each language the game speaks, with a locale of its country.
    static constexpr const char* LanguageRows[] = {
        "de:de_DE", "es:es_ES",    "fr:fr_FR",    "it:it_IT", "nl:nl_NL", "pl:pl_PL", "pt_BR:pt_BR", "ru:ru_RU",
        "ja:ja_JP", "zh_CN:zh_CN", "zh_TW:zh_TW", "ko:ko_KR", "ar:ar_EG", "he:he_IL", "fa:fa_IR",    "hi:hi_IN",
        "tr:tr_TR", "uk:uk_UA",    "el:el_GR",    "cs:cs_CZ", "sv:sv_SE", "da:da_DK", "nb:nb_NO",    "fi:fi_FI",
        "hu:hu_HU", "ro:ro_RO",    "bg:bg_BG",    "ca:ca_ES", "vi:vi_VN", "id:id_ID", "th:th_TH",    "bn:bn_BD",
        "ta:ta_IN", "ms:ms_MY",    "sk:sk_SK",    "sl:sl_SI", "hr:hr_HR", "sr:sr_RS", "lt:lt_LT",    "pt_PT:pt_PT"};

    // How a language counts: its number of plural forms and the form of each of the scores 1, 2, 22, 5 and 12
    // (-1 its last). Most languages have one form for 1, another for 2 and 22, and their last for 5 and 12;
    // some say every number the same way, Czech, Slovak, Romanian and Lithuanian draw other lines, Slovenian
    // counts by the last two digits (1, 2, 3-4 and the rest), and Arabic has a form each for 0, 1, 2, 3-10,
    // 11-99 and the rest.
    struct PluralRule {
        int forms;  // 0: two or more
        int formOf[5];
    };
    static PluralRule PluralRuleOf(const QString& language)
    {
        static const QHash<QString, PluralRule> rules{
            {QStringLiteral("ja"), {1, {0, 0, 0, 0, 0}}},
            {QStringLiteral("zh_CN"), {1, {0, 0, 0, 0, 0}}},
            {QStringLiteral("zh_TW"), {1, {0, 0, 0, 0, 0}}},
            {QStringLiteral("ko"), {1, {0, 0, 0, 0, 0}}},
            {QStringLiteral("fa"), {1, {0, 0, 0, 0, 0}}},
            {QStringLiteral("tr"), {1, {0, 0, 0, 0, 0}}},
            {QStringLiteral("ar"), {6, {1, 2, 4, 3, 4}}},
            {QStringLiteral("hu"), {1, {0, 0, 0, 0, 0}}},
            {QStringLiteral("vi"), {1, {0, 0, 0, 0, 0}}},
            {QStringLiteral("id"), {1, {0, 0, 0, 0, 0}}},
            {QStringLiteral("th"), {1, {0, 0, 0, 0, 0}}},
            // Czech's few stop at 4; Romanian's second form runs to 19.
            {QStringLiteral("ms"), {1, {0, 0, 0, 0, 0}}},
            // Czech's and Slovak's few stop at 4; Romanian's second form runs to 19; Lithuanian's second form
            // takes every number that ends in 2 to 9 but the teens; Slovenian's 22 is neither 2 nor a few.
            {QStringLiteral("cs"), {3, {0, 1, 2, 2, 2}}},
            {QStringLiteral("sk"), {3, {0, 1, 2, 2, 2}}},
            {QStringLiteral("ro"), {3, {0, 1, 2, 1, 1}}},
            {QStringLiteral("lt"), {3, {0, 1, 1, 1, 2}}},
            {QStringLiteral("sl"), {4, {0, 1, 3, 3, 3}}},
        };
        return rules.value(language, PluralRule{0, {0, 1, 1, -1, -1}});
    }

    // Languages Qt (Debian 12's qt6-translations-l10n) has no translation for: its own texts stay English.
    static constexpr const char* QtSpeaksEnglish[] = {"el", "hi", "nb", "ro", "vi", "id", "th", "bn", "ta", "ms", "sr"};

    static bool QtSpeaksEnglishIn(const QString& language)
    {
        for (const char* english : QtSpeaksEnglish)
            if (language == QLatin1String(english))
                return true;
        return false;
    }

    static void Languages()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("locale");
        for (const char* row : LanguageRows) {
            const QStringList parts = QString::fromLatin1(row).split(QLatin1Char(':'));
            QTest::newRow(qPrintable(parts[0])) << parts[0] << parts[1];
        }
    }

private slots:
    void initTestCase()
    {
        // Every translation built into the game has its rows here, so a language added to the build
        // is checked like the others.
        QStringList tested, built;
        for (const char* row : LanguageRows)
            tested << QString::fromLatin1(row).section(QLatin1Char(':'), 0, 0);
        for (const QString& file : QDir(QLatin1String(TranslationsFolder)).entryList({QStringLiteral("zenkle_*.qm")}))
            built << file.mid(7).chopped(3);
        tested.sort();
        built.sort();
        QCOMPARE(tested, built);
        // The font set the test was started with is the one in use: Arial drawn by its stand-in (whose
        // family Qt may follow with its foundry, "Nimbus Sans [UKWN]").
        const QString arial = qEnvironmentVariable("ZENKLE_TEST_ARIAL");
        if (!arial.isEmpty())
            QCOMPARE(QFontInfo(DialogLook::Font(QStringLiteral("Arial"), 13, true))
                         .family()
                         .section(QStringLiteral(" ["), 0, 0),
                     arial);
        InstallGameAccessibility();
        const QString folder = qEnvironmentVariable("ZENKLE_SCREENSHOTS");
        if (!folder.isEmpty())
            QDir().mkpath(folder);
    }

    void mainWindowSpeaksTheLanguage_data() { Languages(); }
    // The Game menu and the Instructions in the language, the menu's keys unique and its shortcuts kept,
    // and Qt's own texts in the same language; the window keeps its English size below its menu bar.
    void mainWindowSpeaksTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, locale);
        const TsFile ts(TsPath(language));
        QVERIFY(!ts.IsEmpty());
        TfrmMain english;
        const QStringList englishMenu = MenuTexts(english.menuBar()->findChild<QMenu*>());
        english.show();
        QVERIFY(QTest::qWaitForWindowExposed(&english));

        const Speaking speaking(locale);
        QCOMPARE(speaking.Language, language);
        TfrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The board and everything under the menu bar keep their English size; the menu bar alone may
        // be taller, where the language's script is drawn by a taller font.
        QCOMPARE(window.centralWidget()->size(), english.centralWidget()->size());
        QCOMPARE(window.width(), english.width());
        QCOMPARE(window.height() - window.menuBar()->height(), english.height() - english.menuBar()->height());
        QVERIFY(window.menuBar()->height() >= window.menuBar()->sizeHint().height());
        auto* menu = window.menuBar()->findChild<QMenu*>();
        const QStringList menuTexts = MenuTexts(menu);
        QCOMPARE(menuTexts.size(), englishMenu.size());
        for (qsizetype i = 0; i < menuTexts.size(); ++i)
            QCOMPARE(menuTexts[i], ts("TfrmMain", englishMenu[i]));
        QSet<int> keys;
        for (const QString& text : menuTexts.mid(1)) {
            const int key = QKeySequence::mnemonic(text)[0].toCombined() & ~Qt::KeyboardModifierMask;
            QVERIFY2(key != 0, qPrintable(text + QStringLiteral(" has no key")));
            QVERIFY2(!keys.contains(key), qPrintable(text + QStringLiteral(" shares its key with another item")));
            keys << key;
        }
        QCOMPARE(window.mnuGameNew->shortcut(), QKeySequence(Qt::Key_F2));
        QCOMPARE(window.mnuGameExit->shortcut(), QKeySequence(Qt::ALT | Qt::Key_X));
        menu->popup(window.mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        Keep(menu, QStringLiteral("menu"));
        menu->hide();

        QString title, text, button;
        AnswerNextMessageBox([&](QMessageBox& box) {
            title = box.windowTitle();
            text = box.text();
            button = box.button(QMessageBox::Ok)->text();
            Keep(&box, QStringLiteral("instructions"));
        });
        window.mnuGameRulesClick();
        QCOMPARE(title, ts("TfrmMain", QStringLiteral("Information")));
        QStringList paragraphs = TfrmMain::InstructionsText.split(QStringLiteral("\n\r\n\r"));
        for (QString& paragraph : paragraphs)
            paragraph = ts("TfrmMain", paragraph);
        QCOMPARE(text, paragraphs.join(QStringLiteral("\n\r\n\r")));
        QCOMPARE(button, QCoreApplication::translate("QPlatformTheme", "OK"));

        // What a screen reader says of the painted board, its cells, the preview and the score.
        const auto named = [](QObject* object) {
            return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
        };
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(window.pbGrid);
        QCOMPARE(board->text(QAccessible::Name), ts("TAccessibleTexts", QStringLiteral("Board")));
        QCOMPARE(board->child(0)->text(QAccessible::Name),
                 ts("TAccessibleTexts", QStringLiteral("row %1, column %2: %3"))
                     .arg(1)
                     .arg(1)
                     .arg(ts("TAccessibleTexts", QStringLiteral("empty"))));
        QCOMPARE(named(window.pbTopBalls), ts("TAccessibleTexts", QStringLiteral("Next balls: none yet")));
        QCOMPARE(named(window.lblScore), ts("TAccessibleTexts", QStringLiteral("Score: %1")).arg(QStringLiteral("0")));

        // Qt's own texts: the name box's menu, whose Undo Qt spells differently in every language it translates.
        THighScoreForm winner(&owner_);
        std::unique_ptr<QMenu> editMenu(
            winner.findChild<QLineEdit*>(QStringLiteral("PlayerName"))->createStandardContextMenu());
        const QString undo = editMenu->actions().value(0)->text().section(QLatin1Char('\t'), 0, 0);
        QCOMPARE(undo, QCoreApplication::translate("QLineEdit", "&Undo"));
        if (QtSpeaksEnglishIn(language))
            QCOMPARE(undo, QStringLiteral("&Undo"));
        else
            QVERIFY2(undo != QStringLiteral("&Undo"), "Qt's own texts are in English");
    }

    void dialogsSpeakTheLanguage_data() { Languages(); }
    // The About box, the name-entry dialog, the tables and the game-over box, each text the .ts file's.
    void dialogsSpeakTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, locale);
        const TsFile ts(TsPath(language));
        const TAboutBox englishAbout(&owner_);
        const THighScoreForm englishWinner(&owner_);
        const TfrmScoreBoard englishTables(&owner_, HighScoreTable(), 1);
        const Speaking speaking(locale);

        TAboutBox about(&owner_);
        QCOMPARE(about.windowTitle(), ts("TAboutBox", englishAbout.windowTitle()));
        QCOMPARE(about.findChild<QLabel*>("Comments")->text(),
                 ts("TAboutBox", englishAbout.findChild<QLabel*>("Comments")->text()));
        // The game's name stays the game's name.
        QCOMPARE(about.findChild<QLabel*>("ProductName")->text(),
                 englishAbout.findChild<QLabel*>("ProductName")->text());
        QCOMPARE(about.findChild<QPushButton*>("OKButton")->text(), ts("TAboutBox", QStringLiteral("OK")));
        QCOMPARE(about.findChild<QLabel*>("ProgramIcon")->accessibleName(),
                 ts("TAboutBox", QStringLiteral("Violet ball")));
        QCOMPARE(about.findChild<QLabel*>("lblVersion")->text(),
                 ts("TAboutBox", QStringLiteral("Version %1 - %2"))
                     .arg(QStringLiteral("v1.14"), QStringLiteral("29-Nov-2000")));

        THighScoreForm winner(&owner_);
        QCOMPARE(winner.windowTitle(), ts("THighScoreForm", englishWinner.windowTitle()));
        for (const char* name : {"Label1", "Label5"})
            QCOMPARE(winner.findChild<QLabel*>(name)->text(),
                     ts("THighScoreForm", englishWinner.findChild<QLabel*>(name)->text()));
        QCOMPARE(winner.findChild<QPushButton*>("Button1")->text(), ts("THighScoreForm", QStringLiteral("Done!")));
        QCOMPARE(winner.findChild<QLineEdit*>("PlayerName")->accessibleName(),
                 ts("THighScoreForm", QStringLiteral("Your name")));
        // The plural form by the score: one, a few (2, 22), many (5, 12), or the language's own way to count.
        const QStringList forms =
            ts.Forms("THighScoreForm",
                     QStringLiteral("You scored %n points! You are in position %1 in the \"%2\" high score table!"));
        const PluralRule rule = PluralRuleOf(language);
        if (rule.forms == 0)
            QVERIFY2(forms.size() >= 2, "the score text has no plural forms");
        else
            QCOMPARE(forms.size(), rule.forms);
        const int scores[] = {1, 2, 22, 5, 12};
        for (int i = 0; i < 5; ++i) {
            const int score = scores[i], form = rule.formOf[i];
            const QString expected = forms.value(form < 0 ? forms.size() - 1 : form)
                                         .replace(QStringLiteral("%n"), QString::number(score))
                                         .arg(QStringLiteral("7"), ts("Level", QStringLiteral("Expert")));
            QCOMPARE(THighScoreForm::ScoreText(score, 7, DialogLook::LevelTitle(3)), expected);
        }

        TfrmScoreBoard tables(&owner_, HighScoreTable(), 1);
        QCOMPARE(tables.windowTitle(), ts("TfrmScoreBoard", englishTables.windowTitle()));
        QCOMPARE(tables.findChild<QPushButton*>("OkBtn")->text(), ts("TfrmScoreBoard", QStringLiteral("&Ok")));
        const auto* englishPages = englishTables.findChild<QTabWidget*>("PageControl1");
        const auto* pages = tables.findChild<QTabWidget*>("PageControl1");
        for (int tab = 0; tab < 3; ++tab)
            QCOMPARE(pages->tabText(tab), ts("Level", englishPages->tabText(tab)));
        QCOMPARE(pages->accessibleName(), ts("TfrmScoreBoard", englishPages->accessibleName()));
        for (const char* name : {"grbBeginner", "grpbIntermediate", "grbExpert"})
            QCOMPARE(tables.findChild<QGroupBox*>(name)->title(),
                     ts("TfrmScoreBoard", englishTables.findChild<QGroupBox*>(name)->title()));
        for (const char* name :
             {"Label3", "Label27", "Label6", "Label1", "Label56", "Label2", "Label67", "Label89", "Label68"})
            QCOMPARE(tables.findChild<QLabel*>(name)->text(),
                     ts("TfrmScoreBoard", englishTables.findChild<QLabel*>(name)->text()));

        // The end of a game that enters no table.
        QString title, text;
        AnswerNextMessageBox([&](QMessageBox& box) {
            title = box.windowTitle();
            text = box.text();
        });
        HighScoreTable table;
        const std::unique_ptr<HighScoreStore> store = OpenUserHighScoreStore();
        CheckHighScore(&owner_, table, 0, 1, *store, {});
        QCOMPARE(title, ts("THighScoreForm", QStringLiteral("Information")));
        QCOMPARE(text, ts("THighScoreForm", QStringLiteral("Game over, man!")));
    }

    void storeErrorsSpeakTheLanguage_data() { Languages(); }
    // The error boxes of the store and what they name: a damaged file, set aside.
    void storeErrorsSpeakTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, locale);
        const TsFile ts(TsPath(language));
        const QString englishSaveFailure = HighScoreSaveFailureText(QStringLiteral("%1"));
        const QString englishLoadFailure = HighScoreLoadFailureText(QStringLiteral("%1"));
        const Speaking speaking(locale);
        QCOMPARE(HighScoreSaveFailureText(QStringLiteral("X")),
                 ts("StoreFailureBox", englishSaveFailure).arg(QStringLiteral("X")));

        // The registry's failures on Windows: the step in the language, Windows' description as it came.
        const struct {
            RegistryFailure::Step Step;
            const char* English;
        } registrySteps[] = {
            {RegistryFailure::Step::OpenStore, "HKEY_CURRENT_USER\\%1 could not be opened: %2."},
            {RegistryFailure::Step::CreateKey, "The key %1 could not be created: %2."},
            {RegistryFailure::Step::DeleteKey, "The key %1 could not be deleted: %2."},
            {RegistryFailure::Step::WriteValue, "The value %1 could not be written: %2."},
        };
        for (const auto& step : registrySteps) {
            const RegistryFailure failure{step.Step, L"Player7\\Score", L"Access is denied"};
            QCOMPARE(RegistryFailureText(failure),
                     ts("RegistryStore", QLatin1String(step.English))
                         .arg(QStringLiteral("Player7\\Score"), QStringLiteral("Access is denied")));
        }

        const QString file = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                                 .filePath(QStringLiteral("zenkle/highscores.json"));
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        QFile empty(file);
        QVERIFY(empty.open(QIODevice::WriteOnly | QIODevice::Truncate));
        empty.close();
        HighScoreTable table;
        const std::unique_ptr<HighScoreStore> store = OpenUserHighScoreStore();
        const StoreFailure failure = StartHighScores(*store, table);
        QVERIFY(failure);
        const QString damage = ts("FileStore", QStringLiteral("The high-score file %1 could not be read: %2."))
                                   .arg(QDir::toNativeSeparators(file), ts("FileStore", QStringLiteral("it is empty")));
        QVERIFY2(failure->startsWith(damage), qPrintable(*failure));
        const QString text = HighScoreLoadFailureText(*failure);
        QCOMPARE(text, ts("StoreFailureBox", englishLoadFailure).arg(*failure));
        for (const QString& aside :
             QDir(QFileInfo(file).absolutePath()).entryList({QStringLiteral("highscores.json.unreadable-*")}))
            QFile::remove(QFileInfo(file).absolutePath() + QLatin1Char('/') + aside);
    }

    void translationsKeepTheirMarks_data() { Languages(); }
    // What no screen shows wrong but a reader of the language sees: a control character that a translator's
    // note brought into the file (lupdate writes it as a <byte> element), the game's name "Zenkle!" with
    // another mark, a count of one or two put in words and given again as a bracketed number, two kinds
    // of apostrophe in one language, and a space that can break before a colon or a mark.
    void translationsKeepTheirMarks()
    {
        QFETCH(QString, language);
        QFile file(TsPath(language));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString xml = QString::fromUtf8(file.readAll());
        const QRegularExpressionMatch control =
            QRegularExpression(QStringLiteral("[\\x00-\\x08\\x0b\\x0c\\x0e-\\x1f]|<byte [^>]*>")).match(xml);
        QVERIFY2(!control.hasMatch(), qPrintable(QStringLiteral("a control character: ") + control.captured()));

        const TsFile ts(TsPath(language));
        const QRegularExpression breakableSpace(QStringLiteral(" [:;!?]"));
        QSet<QChar> apostrophes;
        for (auto message = ts.Messages().cbegin(); message != ts.Messages().cend(); ++message) {
            const QString source = message.key().section(QLatin1Char('\n'), 1);
            for (const QString& form : message.value()) {
                const QByteArray where = (source + QStringLiteral(" -> ") + form).toUtf8();
                if (source.contains(QStringLiteral("Zenkle!")))
                    QVERIFY2(form.contains(QStringLiteral("Zenkle!")), where);
                QVERIFY2(!form.contains(QStringLiteral("(%n)")), where);
                QVERIFY2(!breakableSpace.match(form).hasMatch(), where);
                for (const QChar apostrophe : {QChar(u'\''), QChar(u'\u2019')})
                    if (form.contains(apostrophe))
                        apostrophes << apostrophe;
            }
        }
        QVERIFY2(apostrophes.size() < 2, "both ' and \u2019 stand for the apostrophe");
    }

    void everyCharacterIsDrawn_data() { Languages(); }
    // Each language's script is drawn by the fonts the game's package brings: Chinese, Japanese and Korean,
    // Devanagari, Bengali, Tamil, Thai, Arabic, Hebrew, Greek and Cyrillic as much as Latin. A missing font
    // shows as empty boxes.
    void everyCharacterIsDrawn()
    {
        QFETCH(QString, locale);
        const Speaking speaking(locale);
        TfrmMain window;
        QCOMPARE(UndrawnTexts(&window), QString());
        QCOMPARE(UndrawnTexts(window.menuBar()->findChild<QMenu*>()), QString());
        TAboutBox about(&owner_);
        QCOMPARE(UndrawnTexts(&about), QString());
        THighScoreForm winner(&owner_);
        winner.SetScoreText(THighScoreForm::ScoreText(123456, 10, DialogLook::LevelTitle(LongestLevel())));
        QCOMPARE(UndrawnTexts(&winner), QString());
        for (int level = 1; level <= 3; ++level) {
            TfrmScoreBoard tables(&owner_, HighScoreTable(), level);
            QCOMPARE(UndrawnTexts(&tables), QString());
        }
    }

    void rightToLeftMirrorsTheDialogs_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("locale");
        // English forced to run from the right shows the mirroring whatever the translations; each
        // right-to-left language must then turn it on by itself.
        QTest::newRow("en, forced") << QString() << QStringLiteral("en_US");
        for (const char* row : LanguageRows) {
            const QStringList parts = QString::fromLatin1(row).split(QLatin1Char(':'));
            if (TsFile(TsPath(parts[0]))("QGuiApplication", QStringLiteral("QT_LAYOUT_DIRECTION")) ==
                QLatin1String("RTL"))
                QTest::newRow(qPrintable(parts[0])) << parts[0] << parts[1];
        }
    }
    // A right-to-left language lays the menu bar and every dialog out from the right, each control where
    // its mirror image stands; the board, the preview and the score keep the places they have in English.
    void rightToLeftMirrorsTheDialogs()
    {
        QFETCH(QString, language);
        QFETCH(QString, locale);
        TfrmMain english;
        english.show();
        QVERIFY(QTest::qWaitForWindowExposed(&english));
        const TfrmScoreBoard englishTables(&owner_, HighScoreTable(), 1);
        const auto restore = qScopeGuard([] { qApp->setLayoutDirection(Qt::LayoutDirectionAuto); });
        const Speaking speaking(locale);
        if (language.isEmpty())
            qApp->setLayoutDirection(Qt::RightToLeft);
        QCOMPARE(qApp->layoutDirection(), Qt::RightToLeft);

        TfrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (const char* name : {"pbGrid", "pbTopBalls", "lblScore"}) {
            const auto* drawn = window.findChild<QWidget*>(QLatin1String(name));
            const auto* original = english.findChild<QWidget*>(QLatin1String(name));
            QCOMPARE(QRect(drawn->mapTo(&window, QPoint(0, 0)), drawn->size()),
                     QRect(original->mapTo(&english, QPoint(0, 0)), original->size()));
        }
        const QMenuBar* bar = window.menuBar();
        QVERIFY2(bar->actionGeometry(bar->actions().value(0)).center().x() > bar->width() / 2,
                 "the Game menu is not at the right of the menu bar");

        // Pairs of controls, the first left of the second in English: each pair swaps sides.
        const auto swapped = [](QWidget* dialog, const char* left, const char* right) {
            const auto* first = dialog->findChild<QWidget*>(QLatin1String(left));
            const auto* second = dialog->findChild<QWidget*>(QLatin1String(right));
            return first->mapTo(dialog, QPoint(0, 0)).x() > second->mapTo(dialog, QPoint(0, 0)).x();
        };
        TAboutBox about(&owner_);
        about.ShowAbout();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        Keep(&about, QStringLiteral("about-rtl"));
        QVERIFY(swapped(&about, "ProgramIcon", "ProductName"));
        QVERIFY(swapped(&about, "Comments", "OKButton"));
        QCOMPARE(CutOffTexts(&about), QString());
        about.hide();

        THighScoreForm winner(&owner_);
        QVERIFY(ShowWithLongestScore(winner));
        Keep(&winner, QStringLiteral("winner-rtl"));
        QVERIFY(swapped(&winner, "Image1", "Label1"));
        QVERIFY(swapped(&winner, "PlayerName", "Button1"));
        QCOMPARE(CutOffTexts(&winner), QString());
        winner.hide();

        TfrmScoreBoard tables(&owner_, HighScoreTable(), 1);
        tables.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tables));
        Keep(&tables, QStringLiteral("tables-rtl"));
        QVERIFY(swapped(&tables, "lblBegin01", "lblBeginDate01"));
        QVERIFY(swapped(&tables, "lblBeginDate01", "lblBeginScore01"));
        QCOMPARE(CutOffTexts(&tables), QString());
        tables.hide();

        // Every tab is mirrored, not only the one in front as the dialog opens: whichever level it opens at,
        // each tab's table stands where the mirror image of the English one stands.
        const auto* englishTabs = englishTables.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        for (int opened = 1; opened <= HighScoreTable::LevelCount; ++opened) {
            TfrmScoreBoard atLevel(&owner_, HighScoreTable(), opened);
            atLevel.show();
            QVERIFY(QTest::qWaitForWindowExposed(&atLevel));
            auto* tabs = atLevel.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
            for (int tab = 0; tab < tabs->count(); ++tab) {
                tabs->setCurrentIndex(tab);
                const QWidget* page = tabs->widget(tab);
                const auto* group = page->findChild<QGroupBox*>();
                const auto* original = englishTabs->widget(tab)->findChild<QGroupBox*>();
                QVERIFY2(group->x() == page->width() - original->x() - original->width(),
                         qPrintable(QStringLiteral("opened at level %1, tab %2: the table stands at x %3 of %4")
                                        .arg(opened)
                                        .arg(tab + 1)
                                        .arg(group->x())
                                        .arg(page->width())));
            }
        }
    }

    void noTextIsCutOff_data()
    {
        Languages();
        QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("en_US");
    }
    // German and Russian run a third longer than English, and a font other than Arial draws even English
    // wider or taller: every dialog makes room for its texts.
    void noTextIsCutOff()
    {
        QFETCH(QString, locale);
        const Speaking speaking(locale);

        TAboutBox about(&owner_);
        about.ShowAbout();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        Keep(&about, QStringLiteral("about"));
        QCOMPARE(CutOffTexts(&about), QString());
        auto* note = about.findChild<QLabel*>("Comments");
        const int noteBottom = note->mapTo(&about, QPoint(0, 0)).y() +
                               note->fontMetrics()
                                   .boundingRect(QRect(0, 0, note->width(), 10000), Qt::TextWordWrap, note->text())
                                   .height();
        QVERIFY2(noteBottom <= about.findChild<QPushButton*>("OKButton")->y(), "the note runs under the OK button");
        about.hide();

        THighScoreForm winner(&owner_);
        QVERIFY(ShowWithLongestScore(winner));
        Keep(&winner, QStringLiteral("winner"));
        QCOMPARE(CutOffTexts(&winner), QString());
        winner.hide();

        for (int level = 1; level <= 3; ++level) {
            TfrmScoreBoard tables(&owner_, HighScoreTable(), level);
            tables.show();
            QVERIFY(QTest::qWaitForWindowExposed(&tables));
            Keep(&tables, QStringLiteral("tables-%1").arg(level));
            QCOMPARE(CutOffTexts(&tables), QString());
            // The column headings end above the rule under them, also where a script's font runs taller.
            for (const auto* rule : tables.findChildren<QWidget*>(QRegularExpression(QStringLiteral("^Bevel")))) {
                for (const auto* heading : rule->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
                    if (heading->y() < rule->y())
                        QVERIFY2(heading->geometry().bottom() < rule->y(),
                                 qPrintable(QStringLiteral("%1 reaches to %2, into the rule at %3")
                                                .arg(heading->objectName())
                                                .arg(heading->geometry().bottom())
                                                .arg(rule->y())));
            }
        }
    }
};

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
