// The high-score tables dialog: three tabs of ten rows, each row a name, a date and a score.
#include "uHighScores.h"

#include "DialogLook.h"
#include "Levels.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <array>

using namespace DialogLook;

namespace {

// What differs between the three tabs: the names of their parts; the tab itself shows the level's name.
struct TabParts {
    const char* Sheet;
    const char* GroupBox;
    const char* GroupTitle;
    std::array<const char*, 3> Headings;  // Name, Date, Score
    const char* Rule;
    const char* LabelPrefix;
};

// The titles are translated where they are shown; lupdate finds them here. One row for each level.
constexpr auto Tabs = std::to_array<TabParts>({
    {"TabSheet1",
     "grbBeginner",
     QT_TRANSLATE_NOOP("TfrmScoreBoard", "Top Ten Zenklers - Beginner Level:"),
     {"Label3", "Label27", "Label6"},
     "Bevel2",
     "Begin"},
    {"TabSheet2",
     "grpbIntermediate",
     QT_TRANSLATE_NOOP("TfrmScoreBoard", "Top Ten Zenklers - Intermediate Level:"),
     {"Label1", "Label56", "Label2"},
     "Bevel1",
     "Inter"},
    {"TabSheet3",
     "grbExpert",
     QT_TRANSLATE_NOOP("TfrmScoreBoard", "Top Ten Zenklers - Expert Level:"),
     {"Label67", "Label89", "Label68"},
     "Bevel3",
     "Expert"},
});
static_assert(Tabs.size() == Levels.size(), "the tables dialog has a tab for each level");

// The column headings, left to right.
const std::array<const char*, 3> HeadingTexts = {QT_TRANSLATE_NOOP("TfrmScoreBoard", "Name"),
                                                 //: The date a high score was made.
                                                 QT_TRANSLATE_NOOP("TfrmScoreBoard", "Date"),
                                                 //: The points of a high score.
                                                 QT_TRANSLATE_NOOP("TfrmScoreBoard", "Score")};

// A rule drawn as a lowered line along its top edge only.
class TopLine final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(0, 0, width() - 1, 0);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(0, 1, width() - 1, 1);
    }
};

// The colours and weight of row r; an invalid colour keeps the form's own text colour.
struct RowStyle {
    QColor NameAndScore;
    QColor Date;
    bool Bold;
};

RowStyle StyleOfRow(int row)
{
    if (row == 1)
        return {clNavy, clNavy, true};
    if (row <= 3)
        return {clNavy, clNavy, false};
    if (row == 4)
        return {clBlack, clBlack, false};
    return {QColor(), clBlack, false};
}

QLabel* DataLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
                  Qt::Alignment alignment, const QColor& color, bool bold)
{
    QLabel* label = PlainLabel(parent, name, text, geometry);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setWordWrap(false);
    if (color.isValid())
        SetTextColor(label, color);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

void NameForScreenReaders(QLabel* name, QLabel* date, QLabel* score, int place, const TBestplayer& entry)
{
    // A label read alone says which place and column it belongs to; an empty name still has a name.
    name->setAccessibleName(entry.Name.isEmpty()
                                ? TfrmScoreBoard::tr("Place %1: no name").arg(place)
                                : TfrmScoreBoard::tr("Place %1, name: %2").arg(QString::number(place), entry.Name));
    date->setAccessibleName(TfrmScoreBoard::tr("Place %1, date: %2").arg(QString::number(place), entry.Date));
    score->setAccessibleName(
        TfrmScoreBoard::tr("Place %1, score: %2").arg(QString::number(place), QString::number(entry.Score)));
}

}  // namespace

TfrmScoreBoard::TfrmScoreBoard(QWidget* owner, const HighScoreTable& table, int level)
    : QDialog(owner), ShownLevel(level)
{
    Q_ASSERT(level >= 1 && level <= HighScoreTable::LevelCount);
    setObjectName(QStringLiteral("frmScoreBoard"));
    setWindowTitle(tr("Zenkle! - High Score Tables"));
    MakeFixedDialog(this, QSize(440, 310), Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    OkBtn = new QPushButton(tr("&Ok"), this);
    OkBtn->setObjectName(QStringLiteral("OkBtn"));
    OkBtn->setGeometry(182, 280, 75, 25);
    OkBtn->setDefault(true);
    connect(OkBtn, &QPushButton::clicked, this, &TfrmScoreBoard::OkBtnClick);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(8, 8, 425, 265);
    //: The three tabs of tables, as a screen reader names them.
    PageControl1->setAccessibleName(tr("High score tables"));
    setTabOrder(OkBtn, PageControl1);
    OkBtn->setFocus();

    FormCreate(table);
}

void TfrmScoreBoard::FormCreate(const HighScoreTable& table)
{
    int groupHeight = 217;
    for (int level = 1; level <= HighScoreTable::LevelCount; ++level) {
        const TabParts& parts = Tabs[static_cast<std::size_t>(level - 1)];
        auto* sheet = new QWidget;
        sheet->setObjectName(QString::fromLatin1(parts.Sheet));
        PageControl1->addTab(sheet, LevelTitle(level));

        auto* group = new QGroupBox(tr(parts.GroupTitle), sheet);
        group->setObjectName(QString::fromLatin1(parts.GroupBox));
        group->setGeometry(8, 12, 401, 217);

        const std::array<int, 3> headingX = {16, 216, 302};
        int headingsBottom = 0;
        for (std::size_t column = 0; column < 3; ++column) {
            QLabel* heading = PlainLabel(group, QString::fromLatin1(parts.Headings[column]), tr(HeadingTexts[column]),
                                         QRect(headingX[column], 24, 0, 0));
            QFont font = heading->font();
            font.setBold(true);
            heading->setFont(font);
            SizeToText(heading);
            headingsBottom = std::max(headingsBottom, heading->geometry().bottom());
        }
        // The rule runs under the headings, and the rows under the rule: a script whose font stands taller
        // than Latin (Tamil, Thai) moves both down into the room the group has below its last row.
        const int ruleY = std::max(40, headingsBottom + 1);
        auto* rule = new TopLine(group);
        rule->setObjectName(QString::fromLatin1(parts.Rule));
        rule->setGeometry(16, ruleY, 377, 9);

        // A row is as tall as the form's font draws a line of it, 13 pixels in Latin; Nastaliq's stand twice as
        // tall.
        QFont bold = group->font();
        bold.setBold(true);
        const auto lineHeight = [](const QFont& font) {
            return QFontMetrics(font).boundingRect(QRect(), 0, QStringLiteral("0")).height();
        };
        const int rowHeight = std::max({13, lineHeight(group->font()), lineHeight(bold)});
        const QString prefix = QStringLiteral("lbl") + QString::fromLatin1(parts.LabelPrefix);
        for (int row = 1; row <= HighScoreTable::PlacesPerLevel; ++row) {
            const TBestplayer& entry = table[HighScoreTable::Bottom(level) + row];
            const QString number = QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
            const int y = ruleY + 8 + (rowHeight + 3) * (row - 1);
            const RowStyle style = StyleOfRow(row);
            QLabel* name = DataLabel(group, prefix + number, entry.Name, QRect(16, y, 165, rowHeight), Qt::AlignLeft,
                                     style.NameAndScore, style.Bold);
            QLabel* date = DataLabel(group, prefix + QStringLiteral("Date") + number, entry.Date,
                                     QRect(188, y, 85, rowHeight), Qt::AlignHCenter, style.Date, style.Bold);
            QLabel* score = DataLabel(group, prefix + QStringLiteral("Score") + number, QString::number(entry.Score),
                                      QRect(292, y, 50, rowHeight), Qt::AlignHCenter, style.NameAndScore, style.Bold);
            NameForScreenReaders(name, date, score, row, entry);
            // The group keeps its 12 pixels below the last row.
            groupHeight = std::max(groupHeight, y + rowHeight + 12);
        }
    }
    // Rows taller than Latin's make every table, and the dialog with them, taller; the OK button stays under them.
    const int grow = groupHeight - 217;
    if (grow > 0) {
        for (QGroupBox* group : PageControl1->findChildren<QGroupBox*>())
            group->resize(group->width(), group->height() + grow);
        PageControl1->resize(PageControl1->width(), PageControl1->height() + grow);
        OkBtn->move(OkBtn->x(), OkBtn->y() + grow);
        setFixedSize(width(), height() + grow);
    }
}

void TfrmScoreBoard::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only as it opens: afterwards the player chooses the tabs.
    if (!Opened) {
        Opened = true;
        CentreOnScreen(this);
        FormActivate();
    }
}

void TfrmScoreBoard::FormActivate()
{
    PageControl1->setCurrentIndex(ShownLevel - 1);
}

void TfrmScoreBoard::OkBtnClick()
{
    close();
}
