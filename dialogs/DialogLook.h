// The look the dialogs share: fonts by family and pixel height, fixed colours, the white panel, labels, pictures.
#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

class QDialog;
class QFrame;
class QLabel;
class QMessageBox;
class QPushButton;
class QWidget;

namespace DialogLook {

// The colours the dialogs are drawn in, by their usual names.
inline const QColor clNavy{0, 0, 128};
inline const QColor clBlack{0, 0, 0};
inline const QColor clBlue{0, 0, 255};
inline const QColor clPurple{128, 0, 128};
inline const QColor clWhite{255, 255, 255};

// A font by family name and pixel height; where the family is missing, Qt substitutes one. The families of
// the language's script (UseScriptOf) come first.
QFont Font(const QString& family, int pixelSize, bool bold = false);
// The same for a text that stays Latin in every language, the game's name: without the script's families.
QFont LatinFont(const QString& family, int pixelSize, bool bold = false);
// Some scripts are written in a style no family the game names draws: Urdu in Nastaliq. For the language of
// the installed translation ("ur"; empty for English) every font of Font() and FormFont(), and the
// application's own font (message boxes, menus), ask first for a family that writes it so; for any other
// language they are as they were.
void UseScriptOf(const QString& language);
// The dialogs' own font: "MS Sans Serif", 11 pixels high.
QFont FormFont();

// A level's name (1 Beginner, 2 Intermediate, 3 Expert) in the player's language.
QString LevelTitle(int level);

// A fixed-size dialog of the given client size, whose title bar offers only what the flags allow. In a
// right-to-left language its controls are mirrored as it first shows.
void MakeFixedDialog(QDialog* dialog, QSize clientSize, Qt::WindowFlags titleBar);
// Moves the dialog to the middle of its screen; called as it opens, once its frame is known.
void CentreOnScreen(QWidget* dialog);

// The white panel with a lowered outer and a raised inner bevel.
QFrame* WhitePanel(QWidget* parent, const QString& name, const QRect& geometry);

// A label that shows its text as it stands: never markup, never a mnemonic. With an empty size it
// sizes itself to its text.
QLabel* PlainLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry);
// Sizes a label to its text, as QLabel::adjustSize does, with the room a script's long strokes need.
void SizeToText(QLabel* label);
// A message box's text keeps a margin as wide as its font's strokes reach beyond a word's advance, where a
// script's own family draws it: Nastaliq's words start with strokes that reach a dozen pixels past the side
// the line starts at, which the box would cut.
void RoomForStrokes(QMessageBox* box);
void SetTextColor(QWidget* widget, const QColor& color);

// A picture from the program's resources that sizes itself to the picture, drawn for the screen's
// device pixel ratio; a missing one shows nothing.
QLabel* Picture(QWidget* parent, const QString& name, const QString& resource, const QRect& geometry);

// A text may need more room than its control was given: a translation runs longer than English, and
// a desktop without Arial draws even the English wider. The controls grow then, and only then, so with
// the dialog's own fonts (or metric twins of them) every dialog keeps its designed size.
// Makes grown, the widgets that hold it and the dialog delta pixels taller, and moves every widget that
// starts below row y (in dialog coordinates) down as far.
void GrowBelow(QDialog* dialog, const QWidget* grown, int y, int delta);
// A label whose text does not fit: widened up to rightEdge (in its parent), then, if still too wide,
// wrapped there; a text taller than the label, wrapped or not, makes it and the dialog grow.
void FitLabel(QDialog* dialog, QLabel* label, int rightEdge);
// A button whose text does not fit grows to the left, keeping its right edge.
void FitButton(QPushButton* button);

}  // namespace DialogLook
