// The About box: one modeless window, made when the Game menu first asks for it and hidden, not freed, when closed.
#include "uAbout.h"

#include "DialogLook.h"
#include "Version.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

using namespace DialogLook;

namespace {

// Four short paragraphs, one row each in English, so that the note ends above the OK button.
QString AuthorsNote()
{
    return TAboutBox::tr("Zenkle is our own puzzle game, by the Zenkle team.\n"
                         "\n"
                         "It is free: play it, copy it, give it away.\n"
                         "\n"
                         "Thank you for playing, and for all your ideas!\n"
                         "\n"
                         "To reach us, see the README that comes with it.");
}

}  // namespace

TAboutBox::TAboutBox(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("About Zenkle"));
    setModal(false);
    MakeFixedDialog(this, QSize(293, 206), Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    Panel1 = WhitePanel(this, QStringLiteral("Panel1"), QRect(4, 8, 285, 193));
    ProgramIcon = Picture(Panel1, QStringLiteral("ProgramIcon"), QStringLiteral(":/pictures/violet-ball.png"),
                          QRect(8, 16, 24, 24));
    //: The About box's picture, for screen readers.
    ProgramIcon->setAccessibleName(tr("Violet ball"));
    ProductName = PlainLabel(Panel1, QStringLiteral("ProductName"), QStringLiteral("Zenkle!"), QRect(48, 8, 0, 0));
    ProductName->setFont(LatinFont(QStringLiteral("Coolsville"), 24));
    ProductName->adjustSize();
    SetTextColor(ProductName, clPurple);
    lblVersion = PlainLabel(Panel1, QStringLiteral("lblVersion"), QString(), QRect(48, 48, 0, 0));
    Comments = PlainLabel(Panel1, QStringLiteral("Comments"), AuthorsNote(), QRect(8, 80, 263, 99));
    Comments->setWordWrap(true);
    Comments->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Comments->setFont(Font(QStringLiteral("Small Fonts"), 9));

    // On the form, above the panel.
    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(204, 167, 75, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);

    FormCreate();

    // Room for texts longer than the English: the version line inside the panel, and the note, however
    // many rows it takes, above the OK button.
    FitLabel(this, lblVersion, Panel1->width() - 8);
    const int noteBottom = Comments->mapTo(this, QPoint(0, 0)).y() +
                           Comments->fontMetrics()
                               .boundingRect(QRect(0, 0, Comments->width(), 10000), Qt::TextWordWrap, Comments->text())
                               .height();
    GrowBelow(this, Comments, OKButton->y() - 1, noteBottom - OKButton->y());
    FitButton(OKButton);
}

void TAboutBox::FormCreate()
{
    //: %1 is the version, %2 the build date, as in "Version v1.14 - 29-Nov-2000".
    lblVersion->setText(tr("Version %1 - %2").arg(QLatin1String(ProgramVersion), QLatin1String(BuildDate)));
    SizeToText(lblVersion);
}

void TAboutBox::ShowAbout()
{
    const bool opening = !isVisible();
    show();
    if (opening)
        CentreOnScreen(this);
    raise();
    activateWindow();
}

void TAboutBox::OKButtonClick()
{
    hide();
}
