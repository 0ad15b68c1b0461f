// The rules of the game as the Instructions box shows them, in English and in the player's language.
#include "RulesText.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The paragraphs of the rules stand apart by line feed, carriage return, line feed, carriage return.
QString Paragraphs(const QStringList& paragraphs)
{
    return paragraphs.join(QStringLiteral("\n\r\n\r"));
}

// The rules' paragraphs, translated when they are shown.
constexpr const char* InstructionParagraphs[] = {
    QT_TRANSLATE_NOOP(
        "TfrmMain",
        "The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, "
        "vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears "
        "and you get some points, if not, there will be three more balls thrown on the board. Longer lines will "
        "give you (some) bonus points. The longer the line, the more points. The colors and position of the new "
        "balls thrown on the board are random. The game ends when the board is filled up. "),
    QT_TRANSLATE_NOOP(
        "TfrmMain",
        "You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the "
        "board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. "
        "The more balls you remove at once the more bonus points you get. "),
    QT_TRANSLATE_NOOP(
        "TfrmMain", "The three balls below the board show you the colors of the next balls to be thrown on the board."),
    QT_TRANSLATE_NOOP(
        "TfrmMain",
        "There are three levels of play: the larger the board, the longer line you need to create. The beginner "
        "level requires lines of five balls, the intermediate level requires lines of six balls, and the expert "
        "level requires lines of eight balls!"),
    QT_TRANSLATE_NOOP("TfrmMain", "Good Luck!"),
};

QString Rules(QString (*translate)(const char* text))
{
    QStringList paragraphs;
    for (const char* paragraph : InstructionParagraphs)
        paragraphs << translate(paragraph);
    return Paragraphs(paragraphs);
}

}  // namespace

namespace RulesText {

QString English()
{
    return Rules([](const char* text) { return QString::fromLatin1(text); });
}

QString Translated()
{
    // In the main window's context, where the translations have always had them.
    return Rules([](const char* text) { return QCoreApplication::translate("TfrmMain", text); });
}

}  // namespace RulesText
