// Every language of translations/languages.tsv on the real window and dialogs: each text the .ts file's, Qt's own
// texts in the language too, none cut off, and the table's row and line words, plural forms and menu keys kept.
#include "AccessibleTexts.h"
#include "DialogLook.h"
#include "DialogTestKit.h"
#include "GameAccessibility.h"
#include "LCDLabel.h"
#include "PaintBox.h"
#include "RegistryFailureText.h"
#include "RulesText.h"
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
#include <QPaintEngine>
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
#include <climits>
#include <clocale>
#include <vector>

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
            if (xml.name() == u"message") {
                numerus_ = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            } else if (xml.name() == u"name") {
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
                if (numerus_)
                    counted_ << context + QLatin1Char('\n') + source;
            }
        }
    }

    bool IsEmpty() const { return messages_.isEmpty(); }

    // Every message: its context and English source apart by a line feed, and its translation's forms.
    const QHash<QString, QStringList>& Messages() const { return messages_; }

    // The messages with a number, each to have the language's plural forms.
    const QStringList& Counted() const { return counted_; }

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
    QStringList counted_;
    bool numerus_ = false;
};

QString TsPath(const QString& language)
{
    return QStringLiteral(ZENKLE_TRANSLATIONS_DIR "/zenkle_%1.ts").arg(language);
}

// The game's and Qt's translations for one locale and the fonts of its script, installed as the program
// installs them at start, and taken away again at the end of the test. The C library runs under the locale
// meanwhile, as it does for a player of the language; LocaleGenerated says whether glibc has it (scripts/install-deps generates it).
class Speaking {
public:
    explicit Speaking(const QString& locale)
        : Language(InstallTranslations(*qApp, QLocale(locale))),
          LocaleGenerated(std::setlocale(LC_ALL, qPrintable(locale + QStringLiteral(".UTF-8"))) != nullptr)
    {
        DialogLook::UseScriptOf(Language);
    }
    ~Speaking()
    {
        DialogLook::UseScriptOf({});
        std::setlocale(LC_ALL, "C.UTF-8");
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    const QString Language;
    const bool LocaleGenerated;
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
            // A font that places its marks through Graphite alone, without OpenType's tables, comes out of Qt 6.4
            // with them below the letters (Awami Nastaliq 2.200 drew Urdu without its dots).
            if (!font.fontTable("Silf").isEmpty() && font.fontTable("GSUB").isEmpty())
                wrong << QStringLiteral("%1: \"%2\" in %3, which only Graphite shapes")
                             .arg(widget->objectName(), text, font.familyName());
            // A vowel sign or mark the shaper cannot join to a letter (Thai and the Indian scripts) stands on a
            // dotted circle that no text of the game holds.
            const QList<quint32> circle = font.glyphIndexesForString(QStringLiteral("\u25CC"));
            if (!circle.isEmpty() && circle[0] != 0 && glyphs.contains(circle[0]))
                wrong << QStringLiteral("%1: a mark of \"%2\" on a dotted circle in %3")
                             .arg(widget->objectName(), text, font.familyName());
        }
        // Each word of a script whose letters join or stack is drawn by one font: letters that one font lacks and
        // another brings (Urdu's heh and yeh in DejaVu Sans) stand apart from their neighbours, unjoined. (A Latin,
        // Greek or Cyrillic letter from another font, as Vietnamese's from DejaVu beside Nimbus Sans, only looks
        // another style.)
        const QList<QChar::Script> apart = {QChar::Script_Latin, QChar::Script_Greek, QChar::Script_Cyrillic};
        for (qsizetype start = 0; start < text.size();) {
            qsizetype end = start;
            while (end < text.size() && (text[end].isLetter() || text[end].isMark()) &&
                   (text[end].script() == text[start].script() || text[end].script() == QChar::Script_Inherited))
                ++end;
            end = std::max(end, start + 1);
            QSet<QString> families;
            // Qt's empty boxes come in a font that is no font at all, and that has no family; they are told above.
            for (const QGlyphRun& run : layout.glyphRuns(int(start), int(end - start)))
                if (const QRawFont font = run.rawFont(); font.isValid() && !font.fontTable("cmap").isEmpty())
                    families << font.familyName();
            if (families.size() > 1 && !apart.contains(text[start].script()))
                wrong << QStringLiteral("%1: \"%2\" of \"%3\" in %4 fonts")
                             .arg(widget->objectName(), text.mid(start, end - start), text)
                             .arg(families.size());
            start = end;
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

// A paint device that draws nothing and keeps the texts painted on it, as the style shapes them to draw.
class TextRecorder final : public QPaintDevice {
public:
    explicit TextRecorder(QSize size) : size_(size) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    QStringList Texts() const { return engine_.Texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        case PdmNumColors: return INT_MAX;
        case PdmWidthMM: return size_.width() * 254 / 960;
        case PdmHeightMM: return size_.height() * 254 / 960;
        default:  // the dots per inch of a screen at 96 dpi
            return 96;
        }
    }

private:
    class Engine final : public QPaintEngine {
    public:
        QStringList Texts;
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        // Qt's own drawPolygon()s call each other: one of them must draw.
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override { Texts << item.text(); }
        Type type() const override { return User; }
    };
    QSize size_;
    mutable Engine engine_;
};

// The lines of a word-wrapped label laid out as QLabel draws them, and each line's ink inside the label: a
// script whose words reach far beyond their advances (Nastaliq) would otherwise be cut at the side the lines
// start. Returns the lines that reach out, or an empty string.
QString StrokesOutside(const QLabel* label)
{
    QString text = label->text();
    // As QPainter::drawText takes it: a carriage return as a space, a line feed as a line's end, where a
    // space before it draws nothing and moves nothing.
    text.replace(QRegularExpression(QStringLiteral(" +\n")), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QChar::LineSeparator);
    const QRect room =
        label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    QTextLayout layout(text, label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(label->layoutDirection());
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    layout.setTextOption(option);
    // Each line where QPainter::drawText puts it: against the right edge in a right-to-left language.
    const bool right = QStyle::visualAlignment(label->layoutDirection(), label->alignment()) & Qt::AlignRight;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width());
        line.setPosition(QPointF(right ? room.width() - line.naturalTextWidth() : 0, line.position().y()));
    }
    layout.endLayout();
    QStringList wrong;
    // Word by word: a space at a line's end hangs past its width, and draws nothing.
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        for (int start = line.textStart(); start < line.textStart() + line.textLength();) {
            int end = start;
            while (end < line.textStart() + line.textLength() && !text[end].isSpace())
                ++end;
            for (const QGlyphRun& run : layout.glyphRuns(start, end - start)) {
                // The glyphs' own outlines where they stand: a run's bounding rectangle is its advances'.
                QRectF ink;
                const QList<quint32> glyphs = run.glyphIndexes();
                const QList<QPointF> positions = run.positions();
                for (qsizetype g = 0; g < glyphs.size(); ++g)
                    ink |= run.rawFont().boundingRect(glyphs[g]).translated(positions[g]);
                ink.translate(room.topLeft());
                // A pixel of a letter's edge, as a Latin j's, is no cut.
                if (!ink.isEmpty() && (ink.left() < -1 || ink.right() > label->width() + 1))
                    wrong << QStringLiteral("\"%1\" on line %2 reaches %3 to %4 of 0 to %5")
                                 .arg(text.mid(start, end - start))
                                 .arg(i + 1)
                                 .arg(ink.left())
                                 .arg(ink.right())
                                 .arg(label->width());
            }
            start = end + 1;
        }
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

// One row of translations/languages.tsv: a language the game speaks, the locale its tests run under, its
// number of plural forms, whether Qt has its own texts in it, its font packages, and its words for a row
// of the board and a line of balls.
struct Language {
    QString Code, Locale;
    int Plural = 0;
    bool QtTexts = false;
    QStringList Fonts;
    QString Row, Line;
};

// The table's rows, read once; a table that cannot be read leaves none, which initTestCase reports.
const QList<Language>& LanguageTable()
{
    static const QList<Language> table = [] {
        QList<Language> rows;
        QFile file(QStringLiteral(ZENKLE_LANGUAGES_TABLE));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return rows;
        QStringList header;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).chopped(1);
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            const QStringList cells = line.split(QLatin1Char('\t'));
            if (header.isEmpty()) {
                header = cells;
                continue;
            }
            const auto cell = [&](const char* column) { return cells.value(header.indexOf(QLatin1String(column))); };
            Language language;
            language.Code = cell("code");
            language.Locale = cell("locale");
            language.Plural = cell("plural").toInt();
            language.QtTexts = cell("qt_texts") == QLatin1String("yes");
            if (cell("fonts") != QLatin1String("-"))
                language.Fonts = cell("fonts").split(QLatin1Char(','));
            language.Row = cell("row");
            language.Line = cell("line");
            rows << language;
        }
        return rows;
    }();
    return table;
}

const Language& LanguageOf(const QString& code)
{
    static const Language none;
    for (const Language& language : LanguageTable())
        if (language.Code == code)
            return language;
    return none;
}

// Whether a text holds a word of the table: a whole word, case aside, where a hyphen at either end lets the
// word run on there ("wiersz-" also "wiersza", "-线-" inside a word of a script without spaces). A word
// ends where the letters and marks of any script stop.
bool HoldsWord(const QString& text, const QString& word)
{
    QString core = word;
    const bool runsOnBefore = core.startsWith(QLatin1Char('-'));
    const bool runsOnAfter = core.endsWith(QLatin1Char('-'));
    core.remove(0, runsOnBefore ? 1 : 0);
    core.chop(runsOnAfter ? 1 : 0);
    const QString pattern = (runsOnBefore ? QString() : QStringLiteral("(?<![\\p{L}\\p{M}])")) +
                            QRegularExpression::escape(core) +
                            (runsOnAfter ? QString() : QStringLiteral("(?![\\p{L}\\p{M}])"));
    return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption).match(text).hasMatch();
}

// The screen reader's counted messages in each language with three or more plural forms, for counts that
// reach every form: what a speaker says, from the language's grammar ("%1" stands for the score). Each
// count's first text is "%n balls cleared.", its second "%n points, score %1.".
struct CountedTexts {
    int Count;
    const char* Balls;
    const char* Points;
};
struct CountedLanguage {
    const char* Code;
    std::vector<CountedTexts> Texts;
};
const CountedLanguage CountedMessages[] = {
    {"pl",
     {{0, "Usunięto 0 kulek.", "0 punktów, wynik %1."},
      {1, "Usunięto 1 kulkę.", "1 punkt, wynik %1."},
      {2, "Usunięto 2 kulki.", "2 punkty, wynik %1."},
      {3, "Usunięto 3 kulki.", "3 punkty, wynik %1."},
      {5, "Usunięto 5 kulek.", "5 punktów, wynik %1."},
      {11, "Usunięto 11 kulek.", "11 punktów, wynik %1."},
      {21, "Usunięto 21 kulek.", "21 punktów, wynik %1."},
      {22, "Usunięto 22 kulki.", "22 punkty, wynik %1."},
      {101, "Usunięto 101 kulek.", "101 punktów, wynik %1."},
      {102, "Usunięto 102 kulki.", "102 punkty, wynik %1."},
      {112, "Usunięto 112 kulek.", "112 punktów, wynik %1."}}},
    {"ru",
     {{0, "Убрано 0 шаров.", "0 очков, всего %1."},
      {1, "Убран 1 шар.", "1 очко, всего %1."},
      {2, "Убрано 2 шара.", "2 очка, всего %1."},
      {3, "Убрано 3 шара.", "3 очка, всего %1."},
      {5, "Убрано 5 шаров.", "5 очков, всего %1."},
      {11, "Убрано 11 шаров.", "11 очков, всего %1."},
      {21, "Убран 21 шар.", "21 очко, всего %1."},
      {22, "Убрано 22 шара.", "22 очка, всего %1."},
      {101, "Убран 101 шар.", "101 очко, всего %1."},
      {102, "Убрано 102 шара.", "102 очка, всего %1."},
      {112, "Убрано 112 шаров.", "112 очков, всего %1."}}},
    {"uk",
     {{0, "Прибрано 0 кульок.", "0 очок, разом %1."},
      {1, "Прибрано 1 кульку.", "1 очко, разом %1."},
      {2, "Прибрано 2 кульки.", "2 очки, разом %1."},
      {3, "Прибрано 3 кульки.", "3 очки, разом %1."},
      {5, "Прибрано 5 кульок.", "5 очок, разом %1."},
      {11, "Прибрано 11 кульок.", "11 очок, разом %1."},
      {21, "Прибрано 21 кульку.", "21 очко, разом %1."},
      {22, "Прибрано 22 кульки.", "22 очки, разом %1."},
      {101, "Прибрано 101 кульку.", "101 очко, разом %1."},
      {102, "Прибрано 102 кульки.", "102 очки, разом %1."},
      {112, "Прибрано 112 кульок.", "112 очок, разом %1."}}},
    {"hr",
     {{0, "Uklonjeno je 0 kuglica.", "0 bodova, rezultat %1."},
      {1, "Uklonjena je 1 kuglica.", "1 bod, rezultat %1."},
      {2, "Uklonjene su 2 kuglice.", "2 boda, rezultat %1."},
      {3, "Uklonjene su 3 kuglice.", "3 boda, rezultat %1."},
      {5, "Uklonjeno je 5 kuglica.", "5 bodova, rezultat %1."},
      {11, "Uklonjeno je 11 kuglica.", "11 bodova, rezultat %1."},
      {21, "Uklonjena je 21 kuglica.", "21 bod, rezultat %1."},
      {22, "Uklonjene su 22 kuglice.", "22 boda, rezultat %1."},
      {101, "Uklonjena je 101 kuglica.", "101 bod, rezultat %1."},
      {102, "Uklonjene su 102 kuglice.", "102 boda, rezultat %1."},
      {112, "Uklonjeno je 112 kuglica.", "112 bodova, rezultat %1."}}},
    {"sr",
     {{0, "Уклоњено је 0 куглица.", "0 поена, резултат %1."},
      {1, "Уклоњена је 1 куглица.", "1 поен, резултат %1."},
      {2, "Уклоњене су 2 куглице.", "2 поена, резултат %1."},
      {3, "Уклоњене су 3 куглице.", "3 поена, резултат %1."},
      {5, "Уклоњено је 5 куглица.", "5 поена, резултат %1."},
      {11, "Уклоњено је 11 куглица.", "11 поена, резултат %1."},
      {21, "Уклоњена је 21 куглица.", "21 поен, резултат %1."},
      {22, "Уклоњене су 22 куглице.", "22 поена, резултат %1."},
      {101, "Уклоњена је 101 куглица.", "101 поен, резултат %1."},
      {102, "Уклоњене су 102 куглице.", "102 поена, резултат %1."},
      {112, "Уклоњено је 112 куглица.", "112 поена, резултат %1."}}},
    {"cs",
     {{0, "Odstraněno 0 kuliček.", "0 bodů, skóre %1."},
      {1, "Odstraněna 1 kulička.", "1 bod, skóre %1."},
      {2, "Odstraněny 2 kuličky.", "2 body, skóre %1."},
      {3, "Odstraněny 3 kuličky.", "3 body, skóre %1."},
      {5, "Odstraněno 5 kuliček.", "5 bodů, skóre %1."},
      {11, "Odstraněno 11 kuliček.", "11 bodů, skóre %1."},
      {21, "Odstraněno 21 kuliček.", "21 bodů, skóre %1."},
      {22, "Odstraněno 22 kuliček.", "22 bodů, skóre %1."},
      {101, "Odstraněno 101 kuliček.", "101 bodů, skóre %1."},
      {102, "Odstraněno 102 kuliček.", "102 bodů, skóre %1."},
      {112, "Odstraněno 112 kuliček.", "112 bodů, skóre %1."}}},
    {"sk",
     {{0, "Odstránilo sa 0 guľôčok.", "0 bodov, skóre %1."},
      {1, "Odstránila sa 1 guľôčka.", "1 bod, skóre %1."},
      {2, "Odstránili sa 2 guľôčky.", "2 body, skóre %1."},
      {3, "Odstránili sa 3 guľôčky.", "3 body, skóre %1."},
      {5, "Odstránilo sa 5 guľôčok.", "5 bodov, skóre %1."},
      {11, "Odstránilo sa 11 guľôčok.", "11 bodov, skóre %1."},
      {21, "Odstránilo sa 21 guľôčok.", "21 bodov, skóre %1."},
      {22, "Odstránilo sa 22 guľôčok.", "22 bodov, skóre %1."},
      {101, "Odstránilo sa 101 guľôčok.", "101 bodov, skóre %1."},
      {102, "Odstránilo sa 102 guľôčok.", "102 bodov, skóre %1."},
      {112, "Odstránilo sa 112 guľôčok.", "112 bodov, skóre %1."}}},
    {"sl",
     {{0, "Odstranjenih je 0 kroglic.", "0 točk, rezultat %1."},
      {1, "Odstranjena je 1 kroglica.", "1 točka, rezultat %1."},
      {2, "Odstranjeni sta 2 kroglici.", "2 točki, rezultat %1."},
      {3, "Odstranjene so 3 kroglice.", "3 točke, rezultat %1."},
      {5, "Odstranjenih je 5 kroglic.", "5 točk, rezultat %1."},
      {11, "Odstranjenih je 11 kroglic.", "11 točk, rezultat %1."},
      {21, "Odstranjenih je 21 kroglic.", "21 točk, rezultat %1."},
      {22, "Odstranjenih je 22 kroglic.", "22 točk, rezultat %1."},
      {101, "Odstranjena je 101 kroglica.", "101 točka, rezultat %1."},
      {102, "Odstranjeni sta 102 kroglici.", "102 točki, rezultat %1."},
      {112, "Odstranjenih je 112 kroglic.", "112 točk, rezultat %1."}}},
    {"lt",
     {{0, "Pašalinta 0 kamuoliukų.", "0 taškų, rezultatas %1."},
      {1, "Pašalintas 1 kamuoliukas.", "1 taškas, rezultatas %1."},
      {2, "Pašalinti 2 kamuoliukai.", "2 taškai, rezultatas %1."},
      {3, "Pašalinti 3 kamuoliukai.", "3 taškai, rezultatas %1."},
      {5, "Pašalinti 5 kamuoliukai.", "5 taškai, rezultatas %1."},
      {11, "Pašalinta 11 kamuoliukų.", "11 taškų, rezultatas %1."},
      {21, "Pašalintas 21 kamuoliukas.", "21 taškas, rezultatas %1."},
      {22, "Pašalinti 22 kamuoliukai.", "22 taškai, rezultatas %1."},
      {101, "Pašalintas 101 kamuoliukas.", "101 taškas, rezultatas %1."},
      {102, "Pašalinti 102 kamuoliukai.", "102 taškai, rezultatas %1."},
      {112, "Pašalinta 112 kamuoliukų.", "112 taškų, rezultatas %1."}}},
    {"ro",
     {{0, "0 bile eliminate.", "0 puncte, scor %1."},
      {1, "1 bilă eliminată.", "1 punct, scor %1."},
      {2, "2 bile eliminate.", "2 puncte, scor %1."},
      {3, "3 bile eliminate.", "3 puncte, scor %1."},
      {5, "5 bile eliminate.", "5 puncte, scor %1."},
      {11, "11 bile eliminate.", "11 puncte, scor %1."},
      {21, "21 de bile eliminate.", "21 de puncte, scor %1."},
      {22, "22 de bile eliminate.", "22 de puncte, scor %1."},
      {101, "101 bile eliminate.", "101 puncte, scor %1."},
      {102, "102 bile eliminate.", "102 puncte, scor %1."},
      {112, "112 bile eliminate.", "112 puncte, scor %1."}}},
    {"ar",
     {{0, "أُزيلت 0 كرة.", "0 نقطة، النتيجة %1."},
      {1, "أُزيلت كرة واحدة.", "نقطة واحدة، النتيجة %1."},
      {2, "أُزيلت كرتان.", "نقطتان، النتيجة %1."},
      {3, "أُزيلت 3 كرات.", "3 نقاط، النتيجة %1."},
      {5, "أُزيلت 5 كرات.", "5 نقاط، النتيجة %1."},
      {11, "أُزيلت 11 كرة.", "11 نقطة، النتيجة %1."},
      {21, "أُزيلت 21 كرة.", "21 نقطة، النتيجة %1."},
      {22, "أُزيلت 22 كرة.", "22 نقطة، النتيجة %1."},
      {101, "أُزيلت 101 كرة.", "101 نقطة، النتيجة %1."},
      {102, "أُزيلت 102 كرة.", "102 نقطة، النتيجة %1."},
      {112, "أُزيلت 112 كرة.", "112 نقطة، النتيجة %1."}}},
};

const CountedLanguage* CountedMessagesOf(const QString& code)
{
    for (const CountedLanguage& language : CountedMessages)
        if (code == QLatin1String(language.Code))
            return &language;
    return nullptr;
}

// Where a text's menu key is: the index of the character after its single "&" ("&&" is an ampersand),
// or -1 where it has none; -2 where it has two.
qsizetype KeyAt(const QString& text)
{
    qsizetype at = -1;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        if (at >= 0)
            return -2;
        at = i + 1;
    }
    return at;
}

// The texts the menu and the software centre show of the game in one language ("en": the English ones):
// the desktop entry's GenericName, Comment and Keywords, and the AppStream record's texts.
QStringList PackageTexts(const QString& language)
{
    QStringList texts;
    const bool english = language == QLatin1String("en");
    QFile desktop(QStringLiteral(ZENKLE_PACKAGING_DIR "/zenkle.desktop.in"));
    if (desktop.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const QRegularExpression entry(english ? QStringLiteral("^(GenericName|Comment|Keywords)=(.*)$")
                                               : QStringLiteral("^(GenericName|Comment|Keywords)\\[%1\\]=(.*)$")
                                                     .arg(QRegularExpression::escape(language)),
                                       QRegularExpression::MultilineOption);
        for (const QRegularExpressionMatch& match : entry.globalMatch(QString::fromUtf8(desktop.readAll())))
            texts << match.captured(2);
    }
    QFile appStream(QStringLiteral(ZENKLE_PACKAGING_DIR "/invalid.zenkle.Zenkle.metainfo.xml"));
    if (appStream.open(QIODevice::ReadOnly)) {
        QXmlStreamReader xml(&appStream);
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement() ||
                !QStringList{QStringLiteral("summary"), QStringLiteral("p"), QStringLiteral("li")}.contains(
                    xml.name().toString()))
                continue;
            const QString lang = xml.attributes().value(QLatin1String("xml:lang")).toString();
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (english ? lang.isEmpty() : lang == language)
                texts << text;
        }
    }
    return texts;
}

}  // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private:
    QWidget owner_;

    // The rows every test runs: each language of translations/languages.tsv, with its locale.
    static void Languages()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("locale");
        for (const Language& language : LanguageTable())
            QTest::newRow(qPrintable(language.Code)) << language.Code << language.Locale;
    }

private slots:
    void initTestCase()
    {
        // The table, every translation built into the game and every .ts file name the same languages, so
        // a language added anywhere is checked like the others.
        QStringList tested, built, files;
        for (const Language& language : LanguageTable())
            tested << language.Code;
        QVERIFY2(!tested.isEmpty(), "no language in " ZENKLE_LANGUAGES_TABLE);
        for (const QString& file : QDir(QLatin1String(TranslationsFolder)).entryList({QStringLiteral("zenkle_*.qm")}))
            built << file.mid(7).chopped(3);
        for (const QString& file :
             QDir(QStringLiteral(ZENKLE_TRANSLATIONS_DIR)).entryList({QStringLiteral("zenkle_*.ts")}))
            files << file.mid(7).chopped(3);
        tested.sort();
        built.sort();
        files.sort();
        QCOMPARE(built, tested);
        QCOMPARE(files, tested);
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
        QVERIFY2(speaking.LocaleGenerated,
                 qPrintable(locale + QStringLiteral(".UTF-8 is not a locale of this machine")));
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
        // Every item drawn whole: the style shortens a text that does not fit to an ellipsis in its middle. The
        // style draws a text in pieces, by script and around its key, so the characters are compared, not the
        // order.
        TextRecorder drawn(menu->size());
        menu->render(&drawn);
        QString items;
        for (const QAction* action : menu->actions())
            items += Plain(action->text()) + action->shortcut().toString(QKeySequence::NativeText);
        const auto characters = [](QString text) {
            text.remove(QLatin1Char(' '));
            std::sort(text.begin(), text.end());
            return text;
        };
        QCOMPARE(characters(drawn.Texts().join(QString())), characters(items));
        menu->hide();

        QString title, text, button, strokes;
        AnswerNextMessageBox([&](QMessageBox& box) {
            title = box.windowTitle();
            text = box.text();
            button = box.button(QMessageBox::Ok)->text();
            strokes = StrokesOutside(box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")));
            Keep(&box, QStringLiteral("instructions"));
        });
        window.mnuGameRulesClick();
        QCOMPARE(title, ts("TfrmMain", QStringLiteral("Information")));
        QStringList paragraphs = TfrmMain::InstructionsText.split(QStringLiteral("\n\r\n\r"));
        for (QString& paragraph : paragraphs)
            paragraph = ts("TfrmMain", paragraph);
        QCOMPARE(text, paragraphs.join(QStringLiteral("\n\r\n\r")));
        QCOMPARE(button, QCoreApplication::translate("QPlatformTheme", "OK"));
        QCOMPARE(strokes, QString());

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
        if (!LanguageOf(language).QtTexts)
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
        // The plural form by the score. A language with one form says every score the same way, one with two
        // has its own for 1; where there are more, a score takes the form that the grammar gives the screen
        // reader's points for the same count (countedMessagesFollowTheGrammar).
        const QStringList forms =
            ts.Forms("THighScoreForm",
                     QStringLiteral("You scored %n points! You are in position %1 in the \"%2\" high score table!"));
        QCOMPARE(forms.size(), LanguageOf(language).Plural);
        std::vector<std::pair<int, qsizetype>> formOfScore{{1, 0}, {2, 1}, {5, 1}, {12, 1}, {22, 1}};
        if (forms.size() == 1)
            formOfScore = {{1, 0}, {2, 0}, {5, 0}, {22, 0}};
        if (const CountedLanguage* counted = CountedMessagesOf(language); counted && forms.size() > 2) {
            const QStringList pointForms = ts.Forms("TAccessibleTexts", QStringLiteral("%n points, score %1."));
            formOfScore.clear();
            for (const CountedTexts& texts : counted->Texts)
                for (qsizetype form = 0; form < pointForms.size(); ++form)
                    if (QString(pointForms[form]).replace(QStringLiteral("%n"), QString::number(texts.Count)) ==
                        QString::fromUtf8(texts.Points))
                        formOfScore.emplace_back(texts.Count, form);
        }
        for (const auto& [score, form] : formOfScore) {
            const QString expected = forms.value(form)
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

    void rowsAndLinesKeepTheirWords_data() { Languages(); }
    // The screen reader names a cell by its row, and the Instructions speak of lines of balls: each in the
    // language's own word of translations/languages.tsv, so a player never hears a line called a row.
    void rowsAndLinesKeepTheirWords()
    {
        QFETCH(QString, language);
        QFETCH(QString, locale);
        const Language& words = LanguageOf(language);
        QVERIFY(!words.Row.isEmpty() && !words.Line.isEmpty());
        const Speaking speaking(locale);
        const QString cells[] = {TAccessibleTexts::CellName({4, 2}, 5), TAccessibleTexts::CellName({0, 8}, -1),
                                 TAccessibleTexts::Selected({6, 6}, 2)};
        for (const QString& cell : cells) {
            QVERIFY2(HoldsWord(cell, words.Row),
                     qPrintable(QStringLiteral("no \"%1\" in \"%2\"").arg(words.Row, cell)));
            QVERIFY2(!HoldsWord(cell, words.Line),
                     qPrintable(QStringLiteral("the line's \"%1\" in \"%2\"").arg(words.Line, cell)));
        }
        const QString instructions = RulesText::Translated();
        QVERIFY2(HoldsWord(instructions, words.Line),
                 qPrintable(QStringLiteral("no \"%1\" in the Instructions: %2").arg(words.Line, instructions)));
        QVERIFY2(!HoldsWord(instructions, words.Row),
                 qPrintable(QStringLiteral("the row's \"%1\" in the Instructions: %2").arg(words.Row, instructions)));
    }

    void packageTextsCallALineALine_data()
    {
        Languages();
        QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("en_US");
    }
    // The desktop entry and the AppStream record describe the game by its lines of balls: never by the
    // language's word for a row of the board, the word a player hears for the cells.
    void packageTextsCallALineALine()
    {
        QFETCH(QString, language);
        const QString row = language == QLatin1String("en") ? QStringLiteral("row-") : LanguageOf(language).Row;
        const QStringList texts = PackageTexts(language);
        QVERIFY2(texts.size() >= 3, qPrintable(QStringLiteral("%1 texts").arg(texts.size())));
        for (const QString& text : texts)
            QVERIFY2(!HoldsWord(text, row), qPrintable(QStringLiteral("the row's \"%1\" in \"%2\"").arg(row, text)));
    }

    void countedMessagesFollowTheGrammar_data() { Languages(); }
    // Every text with a number has as many forms as Qt gives the language; where there are three or more,
    // the screen reader's counts read as the language's grammar has them, for counts that reach every form.
    void countedMessagesFollowTheGrammar()
    {
        QFETCH(QString, language);
        QFETCH(QString, locale);
        const TsFile ts(TsPath(language));
        const int plural = LanguageOf(language).Plural;
        QVERIFY(plural >= 1);
        QVERIFY(!ts.Counted().isEmpty());
        for (const QString& message : ts.Counted())
            QVERIFY2(ts.Messages().value(message).size() == plural,
                     qPrintable(QStringLiteral("%1 forms, not %2, of %3")
                                    .arg(ts.Messages().value(message).size())
                                    .arg(plural)
                                    .arg(message.section(QLatin1Char('\n'), 1))));
        const CountedLanguage* counted = CountedMessagesOf(language);
        if (plural < 3) {
            QVERIFY2(!counted, "counted messages written out for a language with fewer than three forms");
            return;
        }
        QVERIFY2(counted, "no counted messages in CountedMessages for a language with three or more forms");
        const Speaking speaking(locale);
        for (const CountedTexts& texts : counted->Texts)
            QCOMPARE(TAccessibleTexts::RunsCleared(texts.Count, texts.Count, 4321),
                     QString::fromUtf8(texts.Balls) + QLatin1Char(' ') +
                         QString::fromUtf8(texts.Points).arg(QStringLiteral("4321")));
    }

    void menuKeysAreOnEveryKeyboard_data() { Languages(); }
    // Alt and a menu key work whatever layout the keyboard is switched to, a Latin one too: every key is a
    // letter A to Z. A text written in Latin letters takes one of its own letters, without a mark (not
    // Lithuanian "&Žaidimas"); a text written otherwise keeps the English text's key in brackets at its end
    // ("Игра (&G)", "遊び方(&I)..."). No two texts of the Game menu share a key.
    void menuKeysAreOnEveryKeyboard()
    {
        QFETCH(QString, language);
        const TsFile ts(TsPath(language));
        QHash<QChar, QString> gameMenuKeys;
        int keys = 0;
        for (auto message = ts.Messages().cbegin(); message != ts.Messages().cend(); ++message) {
            const QString context = message.key().section(QLatin1Char('\n'), 0, 0);
            const QString source = message.key().section(QLatin1Char('\n'), 1);
            const qsizetype englishAt = KeyAt(source);
            if (englishAt < 0)
                continue;
            ++keys;
            const QString text = message.value().value(0);
            const QByteArray where = (source + QStringLiteral(" -> ") + text).toUtf8();
            const qsizetype at = KeyAt(text);
            QVERIFY2(at >= 0, where);
            const QChar key = text[at].toUpper();
            QVERIFY2(key >= QLatin1Char('A') && key <= QLatin1Char('Z'), where);
            const bool bracketed =
                at >= 2 && text[at - 2] == QLatin1Char('(') && text.mid(at + 1, 1) == QLatin1String(")");
            if (bracketed) {
                QVERIFY2(key == source[englishAt].toUpper(), where);
                const QString after = text.mid(at + 2);
                QVERIFY2(after.isEmpty() || after == QLatin1String("...") || after == QStringLiteral("\u2026"), where);
            } else {
                // Outside brackets the key is a letter of a text written in Latin letters, which may hold the
                // modifier letters that every script shares (Uzbek's oʻ and gʻ, U+02BB).
                QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("[^\\p{Latin}\\p{Common}\\P{L}]"))), where);
            }
            if (context == QLatin1String("TfrmMain") && source != QLatin1String("&Game")) {
                QVERIFY2(
                    !gameMenuKeys.contains(key),
                    qPrintable(QStringLiteral("%1 and %2 share the key %3").arg(gameMenuKeys.value(key), text, key)));
                gameMenuKeys.insert(key, text);
            }
        }
        QVERIFY(keys > 0);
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
    // Devanagari, Bengali, Tamil, Kannada, Gurmukhi, Malayalam, Telugu, Gujarati, Thai, Ethiopic, Arabic (Urdu's
    // in Nastaliq), Hebrew, Greek and Cyrillic as much as Latin. A missing font shows as empty boxes.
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

    void scriptsAreShaped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("joined");
        QTest::addColumn<QString>("language");
        // Every vowel sign of a script on one consonant, and the clusters a virama joins into one
        // conjunct, the pieces apart by spaces; Ethiopic's syllables of each order and the labialised
        // ones, with its marks; the modifier letters of Uzbek's Latin; Marathi's own letters of Devanagari
        // and its eyelash ra; Urdu's own letters, in words and alone, with its marks, in the family that
        // the game asks for when it speaks Urdu.
        QTest::newRow("Kannada vowel signs")
            << QStringLiteral("ಕಾ ಕಿ ಕೀ ಕು ಕೂ ಕೃ ಕೆ ಕೇ ಕೈ ಕೊ ಕೋ ಕೌ ಕಂ ಕಃ") << false << QString();
        QTest::newRow("Kannada conjuncts") << QStringLiteral("ಕ್ಕ ಕ್ಷ ಸ್ತ್ರ ದ್ಧ ನ್ನ ಷ್ಟ") << true << QString();
        QTest::newRow("Gurmukhi vowel signs")
            << QStringLiteral("ਕਾ ਕਿ ਕੀ ਕੁ ਕੂ ਕੇ ਕੈ ਕੋ ਕੌ ਕੰ ਕਾਂ ਕੱਕ ਖ਼ ਸ਼") << false << QString();
        QTest::newRow("Gurmukhi conjuncts") << QStringLiteral("ਪ੍ਰ ਸ੍ਵ ੜ੍ਹ ਕ੍ਰ") << true << QString();
        QTest::newRow("Malayalam vowel signs")
            << QStringLiteral("കാ കി കീ കു കൂ കൃ കെ കേ കൈ കൊ കോ കൗ കം ൻ ർ ൽ ൾ ൺ") << false << QString();
        QTest::newRow("Malayalam conjuncts") << QStringLiteral("ക്ക ന്റ ക്ഷ ന്ന ങ്ങ ഞ്ഞ ന്ത") << true << QString();
        QTest::newRow("Ethiopic") << QStringLiteral("ሀ ሁ ሂ ሃ ሄ ህ ሆ ኳ ጓ ቋ ሏ ። ፣ ፤ ፦ «ኳስ»") << false << QString();
        QTest::newRow("Uzbek Latin") << QStringLiteral("oʻ gʻ Oʻ Gʻ maʼlumot") << false << QString();
        QTest::newRow("Gujarati vowel signs")
            << QStringLiteral("કા કિ કી કુ કૂ કૃ કે કૈ કો કૌ કં કઃ કૅ કૉ") << false << QString();
        QTest::newRow("Gujarati conjuncts") << QStringLiteral("ક્ષ જ્ઞ સ્ત્ર દ્ધ ન્ન ષ્ટ શ્ર") << true << QString();
        QTest::newRow("Telugu vowel signs") << QStringLiteral("కా కి కీ కు కూ కృ కె కే కై కొ కో కౌ కం కః") << false << QString();
        QTest::newRow("Telugu conjuncts") << QStringLiteral("క్క క్ష స్త్ర ద్ధ న్న ష్ట") << true << QString();
        QTest::newRow("Marathi Devanagari") << QStringLiteral("ळ ॲ ऑ जाणाऱ्या") << false << QString();
        QTest::newRow("Marathi conjuncts") << QStringLiteral("ऱ्य क्ष ज्ञ श्र त्र") << true << QString();
        QTest::newRow("Urdu Nastaliq")
            << QStringLiteral("ٹ ڈ ڑ ں ہ ھ ے ۓ ئ ۂ ژ ٹھیک ڈالی بڑا نہیں ہے گئے ہائی براہِ کرم گیند پہیلی۔ ، ؟") << false
            << QStringLiteral("ur");
    }
    void scriptsAreShaped()
    {
        QFETCH(QString, text);
        QFETCH(bool, joined);
        QFETCH(QString, language);
        DialogLook::UseScriptOf(language);
        const auto desktopFonts = qScopeGuard([] { DialogLook::UseScriptOf({}); });
        QLabel label(text);
        label.setFont(DialogLook::Font(QStringLiteral("Arial"), 13));
        QCOMPARE(UndrawnTexts(&label), QString());
        if (!joined)
            return;
        for (const QString& cluster : text.split(QLatin1Char(' '))) {
            QTextLayout layout(cluster, label.font());
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            qsizetype glyphs = 0;
            for (const QGlyphRun& run : layout.glyphRuns())
                glyphs += run.glyphIndexes().size();
            QVERIFY2(glyphs < cluster.size(), qPrintable(cluster + QStringLiteral(" is not joined")));
        }
    }

    void rightToLeftMirrorsTheDialogs_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("locale");
        // English forced to run from the right shows the mirroring whatever the translations; each
        // right-to-left language must then turn it on by itself.
        QTest::newRow("en, forced") << QString() << QStringLiteral("en_US");
        for (const Language& language : LanguageTable())
            if (TsFile(TsPath(language.Code))("QGuiApplication", QStringLiteral("QT_LAYOUT_DIRECTION")) ==
                QLatin1String("RTL"))
                QTest::newRow(qPrintable(language.Code)) << language.Code << language.Locale;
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
            QCOMPARE(QRect(drawn->mapTo(window.centralWidget(), QPoint(0, 0)), drawn->size()),
                     QRect(original->mapTo(english.centralWidget(), QPoint(0, 0)), original->size()));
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
