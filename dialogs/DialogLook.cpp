// The look the dialogs share: fonts, colours, the white panel, plain labels and pictures.
#include "DialogLook.h"

#include "Levels.h"
#include "ScaledPicture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>

#include <algorithm>
#include <optional>

namespace DialogLook {

namespace {

// A sans font draws Urdu's letters in Naskh, if at all: DejaVu Sans, many desktops' own, lacks Urdu's heh and
// yeh (ہ, ے), which then come from another font in the middle of a word and break its joins. Noto Nastaliq Urdu
// (fonts-noto-core) draws every letter, and the Latin letters and digits between them. (Awami Nastaliq, in
// Debian 12, places its dots through Graphite alone, which Qt 6.4 draws below the letters.)
struct ScriptFamily {
    const char* Language;
    const char* Family;
};
constexpr ScriptFamily ScriptFamilies[] = {{"ur", "Noto Nastaliq Urdu"}};

QStringList& FamiliesOfScript()
{
    static QStringList families;
    return families;
}

}  // namespace

void UseScriptOf(const QString& language)
{
    QStringList families;
    for (const ScriptFamily& script : ScriptFamilies)
        if (language == QLatin1String(script.Language))
            families << QString::fromLatin1(script.Family);
    FamiliesOfScript() = families;
    // The desktop's font, kept the first time it changes, so that another language gets it back.
    static std::optional<QFont> desktop;
    if (!desktop && families.isEmpty())
        return;
    if (!desktop)
        desktop = QApplication::font();
    QFont font = *desktop;
    font.setFamilies(families + desktop->families());
    QApplication::setFont(font);
}

QFont LatinFont(const QString& family, int pixelSize, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont Font(const QString& family, int pixelSize, bool bold)
{
    QFont font = LatinFont(family, pixelSize, bold);
    font.setFamilies(FamiliesOfScript() + QStringList{family});
    return font;
}

QString LevelTitle(int level)
{
    return QCoreApplication::translate("Level", LevelNames[static_cast<std::size_t>(level - 1)]);
}

QFont FormFont()
{
    return Font(QStringLiteral("MS Sans Serif"), 11);
}

namespace {

// The widgets whose children stand where the code put them, rather than where a layout or the widget
// itself (a tab widget, a line edit) places them.
bool PlacesChildrenByHand(const QWidget* widget)
{
    if (widget->layout())
        return false;
    return qobject_cast<const QDialog*>(widget) || qobject_cast<const QGroupBox*>(widget) ||
           widget->metaObject() == &QFrame::staticMetaObject ||
           qobject_cast<const QStackedWidget*>(widget->parentWidget());  // a tab's page
}

// The width its children are mirrored across. A tab's page gets its size only when it is first shown, so a page
// behind another still has a widget's default size; the stack gives every page its own contents rectangle.
int MirrorWidth(const QWidget* parent)
{
    if (const auto* stack = qobject_cast<const QStackedWidget*>(parent->parentWidget()))
        return stack->contentsRect().width();
    return parent->width();
}

void MirrorChildren(QWidget* parent)
{
    const bool byHand = PlacesChildrenByHand(parent);
    const int width = MirrorWidth(parent);
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        if (byHand)
            child->move(width - child->x() - child->width(), child->y());
        MirrorChildren(child);
    }
}

// Qt mirrors what its layouts place, not what the code placed by hand: a dialog in a right-to-left
// language is mirrored once, as it first shows, when every text has had the room it needs.
class MirrorOnFirstShow final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* dialog = static_cast<QWidget*>(watched);
            if (dialog->layoutDirection() == Qt::RightToLeft)
                MirrorChildren(dialog);
            dialog->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

}  // namespace

void MakeFixedDialog(QDialog* dialog, QSize clientSize, Qt::WindowFlags titleBar)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | titleBar);
    dialog->setFixedSize(clientSize);
    dialog->setFont(FormFont());
    dialog->setSizeGripEnabled(false);
    dialog->installEventFilter(new MirrorOnFirstShow(dialog));
}

void CentreOnScreen(QWidget* dialog)
{
    if (const QScreen* screen = dialog->screen()) {
        const QRect frame = dialog->frameGeometry();
        dialog->move(screen->availableGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2));
    }
}

QFrame* WhitePanel(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setGeometry(geometry);
    // A sunken box is the groove that a lowered outer and a raised inner bevel make together.
    panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setMidLineWidth(0);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, clWhite);
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
    return panel;
}

namespace {

// Qt measures a text's ink from the glyphs' metrics as far as it has drawn them yet, so the same text can
// measure a few pixels narrower before it is drawn than after. Latin's glyphs keep within their advances;
// Nastaliq's long strokes reach far beyond them, and a label sized to its text keeps a seventh of a line's
// height more room where a script's own family draws it.
int InkSlack(const QWidget* label)
{
    return FamiliesOfScript().isEmpty() ? 0 : label->fontMetrics().height() / 7;
}

// Draws the label once into a picture no one sees, so that its text measures as it will be drawn: sized from
// glyphs Qt had not drawn yet, the Nastaliq text of a label came out two pixels wider than its label once the
// dialog was shown.
void DrawOnceUnseen(QLabel* label)
{
    if (!FamiliesOfScript().isEmpty() && !label->text().isEmpty())
        label->grab();
}

}  // namespace

void SizeToText(QLabel* label)
{
    DrawOnceUnseen(label);
    label->adjustSize();
    label->resize(label->width() + InkSlack(label), label->height());
}

void RoomForStrokes(QMessageBox* box)
{
    if (FamiliesOfScript().isEmpty())
        return;
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        const QFontMetrics metrics(label->font());
        label->setMargin(std::max({0, -metrics.minLeftBearing(), -metrics.minRightBearing()}));
    }
}

QLabel* PlainLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    if (geometry.size().isEmpty()) {
        label->move(geometry.topLeft());
        SizeToText(label);
    } else {
        label->setGeometry(geometry);
    }
    return label;
}

void SetTextColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

QLabel* Picture(QWidget* parent, const QString& name, const QString& resource, const QRect& geometry)
{
    // Placed first, then sized to the picture, which is drawn for the screen's pixel ratio.
    auto* picture = new TScaledPicture(resource, parent);
    picture->setObjectName(name);
    picture->move(geometry.topLeft());
    if (picture->pixmap().isNull())
        picture->resize(geometry.size());
    return picture;
}

namespace {

// Grows grown and the children of parent that hold it by delta, and moves the children that start below
// row y of the dialog down as far; parentTop is the parent's top in dialog coordinates. A widget that moves
// takes its children along; one beside the grown widget stays as it is.
void GrowChildren(QWidget* parent, int parentTop, const QWidget* grown, int y, int delta)
{
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        const int top = parentTop + child->y();
        if (top > y) {
            child->move(child->x(), child->y() + delta);
        } else if (child == grown || child->isAncestorOf(grown)) {
            child->resize(child->width(), child->height() + delta);
            GrowChildren(child, top, grown, y, delta);
        }
    }
}

}  // namespace

void GrowBelow(QDialog* dialog, const QWidget* grown, int y, int delta)
{
    if (delta <= 0)
        return;
    GrowChildren(dialog, 0, grown, y, delta);
    dialog->setFixedSize(dialog->width(), dialog->height() + delta);
}

void FitLabel(QDialog* dialog, QLabel* label, int rightEdge)
{
    const QSize frame = label->size() - label->contentsRect().size();
    int needed = 0;
    DrawOnceUnseen(label);
    if (!label->wordWrap()) {
        const QRect text = label->fontMetrics().boundingRect(QRect(), 0, label->text());
        const int width = text.width() + InkSlack(label) + frame.width();
        if (label->x() + width <= rightEdge) {
            label->resize(std::max(width, label->width()), label->height());
            needed = text.height() + frame.height();
        } else {
            label->setWordWrap(true);
            label->resize(rightEdge - label->x(), label->height());
        }
    }
    if (label->wordWrap())
        needed = label->heightForWidth(label->width());
    const int lastRow = label->mapTo(dialog, QPoint(0, label->height() - 1)).y();
    GrowBelow(dialog, label, lastRow, needed - label->height());
}

void FitButton(QPushButton* button)
{
    const QStyle* style = button->style();
    const int padding = 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                             style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
    const int width =
        button->fontMetrics().horizontalAdvance(QString(button->text()).remove(QLatin1Char('&'))) + padding;
    if (width > button->width())
        button->setGeometry(button->geometry().right() + 1 - width, button->y(), width, button->height());
}

}  // namespace DialogLook
