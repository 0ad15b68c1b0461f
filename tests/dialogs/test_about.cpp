// Tests of the About box and of the dialogs' pictures, missing and present.
#include "DialogTestKit.h"
#include "uAbout.h"
#include "uNewHighScore.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QResource>
#include <QtTest>

using namespace DialogTestKit;

namespace {

// True when every pixel of the area has the colour.
bool AllPixels(const QImage& image, const QRect& area, QColor color)
{
    // QRect's bottom and right are the last row and column inside the area, hence <=. For QRect(8,
    // 16, 24, 24) the loops read y 16 to 39 and x 8 to 31. An empty area gives true without
    // reading a pixel.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) != color)
                return false;
    return true;
}

}  // namespace

// The slots run in the order they are declared, so the missing pictures are tested before the last
// slot registers the resource file that holds them. Boxes made on the stack are destroyed before
// owner_ and take themselves out of its children.
class TestAbout : public QObject {
    Q_OBJECT

private:
    // Parent of every dialog here, and never shown itself. It lives through the whole run, so a
    // child left on it would still be there in the next slot or data row.
    QWidget owner_;

private slots:
    void layoutAndTexts()
    {
        TAboutBox about(&owner_);
        QCOMPARE(about.size(), QSize(293, 206));
        QVERIFY(!about.windowTitle().isEmpty());
        QCOMPARE(about.findChild<QFrame*>("Panel1")->geometry(), QRect(4, 8, 285, 193));
        auto* name = about.findChild<QLabel*>("ProductName");
        QCOMPARE(name->text(), "Zenkle!");
        QCOMPARE(name->pos(), QPoint(48, 8));
        QCOMPARE(name->font().family(), "Coolsville");
        QCOMPARE(name->font().pixelSize(), 24);
        QCOMPARE(name->palette().color(QPalette::WindowText), QColor(128, 0, 128));
        QCOMPARE(about.findChild<QLabel*>("lblVersion")->pos(), QPoint(48, 48));
        auto* ok = about.findChild<QPushButton*>("OKButton");
        QCOMPARE(ok->text(), "OK");
        // The button is a child of the box and not of Panel1, so its geometry counts from the
        // box's corner.
        QCOMPARE(ok->parentWidget(), &about);
        QCOMPARE(ok->geometry(), QRect(204, 167, 75, 25));
        QVERIFY(ok->isDefault());
    }

    // The note must show whole, clear of the OK button that stands over the panel: a hidden last
    // paragraph would hide how to reach us.
    void noteShowsWhole()
    {
        TAboutBox about(&owner_);
        auto* comments = about.findChild<QLabel*>("Comments");
        QCOMPARE(comments->geometry(), QRect(8, 80, 263, 99));
        QVERIFY(comments->wordWrap());
        QCOMPARE(comments->font().family(), "Small Fonts");
        QCOMPARE(comments->font().pixelSize(), 9);
        // Four paragraphs have three blank lines between them, so the split gives four parts.
        QCOMPARE(comments->text().split("\n\n").size(), 4);
        // The text is measured at the label's own width but with 10000 pixels of height, so that
        // the result is the full wrapped height and not what the label has room for. mapTo then
        // moves it into the box's coordinates, the ones the OK button's geometry uses.
        const QRect text = QFontMetrics(comments->font())
                               .boundingRect(QRect(0, 0, comments->width(), 10000), Qt::TextWordWrap, comments->text())
                               .translated(comments->mapTo(&about, QPoint(0, 0)));
        const QRect ok = about.findChild<QPushButton*>("OKButton")->geometry();
        // bottom() is the last row of the text, so with the button's top at 167 the note may end
        // at row 166 at the latest.
        QVERIFY2(text.bottom() < ok.top(), qPrintable(QStringLiteral("the note ends at %1").arg(text.bottom())));
    }

    // Regression guard: the version suffix is added once per run, never at every opening.
    void versionTextNeverRepeats()
    {
        TAboutBox about(&owner_);
        auto* version = about.findChild<QLabel*>("lblVersion");
        // One box serves all three rounds, and each click on OK hides it, so each ShowAbout is a
        // real reopening. A suffix added at each opening would make the comparison fail in round
        // two.
        for (int opening = 1; opening <= 3; ++opening) {
            about.ShowAbout();
            QVERIFY(QTest::qWaitForWindowExposed(&about));
            QCOMPARE(version->text(), "Version v1.14 - 29-Nov-2000");
            QTest::mouseClick(about.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
            QVERIFY(about.isHidden());
        }
    }

    void oneModelessBox_data()
    {
        QTest::addColumn<QString>("closing");
        QTest::newRow("OK") << "OK";
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("close box") << "close box";
    }
    // The box leaves the main window usable, shows once however often it is asked for, and
    // closing only hides it, to be shown again.
    void oneModelessBox()
    {
        QFETCH(QString, closing);
        // A QPointer turns null when its object is deleted, which lets the check after closing
        // tell a hidden box from a destroyed one.
        QPointer<TAboutBox> about = new TAboutBox(&owner_);
        about->ShowAbout();
        about->ShowAbout();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        QVERIFY(!about->isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(owner_.findChildren<TAboutBox*>().size(), 1);

        if (closing == "OK")
            QTest::mouseClick(about->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
        else if (closing == "Enter")
            QTest::keyClick(about, Qt::Key_Return);
        else
            about->close();
        QVERIFY(about);
        QVERIFY(about->isHidden());

        about->ShowAbout();
        QVERIFY(about->isVisible());
        // owner_ outlives this row, so a box left behind would make the next row count two
        // children instead of one.
        delete about;
    }

    void missingPicturesShowNothing()
    {
        TAboutBox about(&owner_);
        auto* panel = about.findChild<QFrame*>("Panel1");
        // This is the place of ProgramIcon inside the panel. White all over means that neither a
        // picture nor a placeholder was drawn.
        QVERIFY(AllPixels(Picture(panel), QRect(8, 16, 24, 24), Qt::white));
        THighScoreForm winner(&owner_);
        QVERIFY(AllPixels(Picture(winner.findChild<QFrame*>("Panel1")), QRect(9, 9, 24, 24), Qt::white));
    }

    void picturesFromTheResources()
    {
        // Registered before the dialogs are made, so that the pictures can be found whenever the
        // dialogs load them.
        QVERIFY(QResource::registerResource(QStringLiteral(ZENKLE_TEST_PICTURES)));
        TAboutBox about(&owner_);
        auto* icon = about.findChild<QLabel*>("ProgramIcon");
        QCOMPARE(icon->geometry(), QRect(8, 16, 24, 24));
        // One pixel at the middle of the 24 by 24 icon, (20, 28) in the panel, is enough. The two
        // dialogs' pictures differ in colour here, so a swapped picture fails too.
        QCOMPARE(Picture(about.findChild<QFrame*>("Panel1")).pixelColor(8 + 12, 16 + 12), QColor(128, 0, 160));
        THighScoreForm winner(&owner_);
        QCOMPARE(winner.findChild<QLabel*>("Image1")->geometry(), QRect(9, 9, 24, 24));
        QCOMPARE(Picture(winner.findChild<QFrame*>("Panel1")).pixelColor(9 + 12, 9 + 12), QColor(0, 160, 0));
        QResource::unregisterResource(QStringLiteral(ZENKLE_TEST_PICTURES));
    }
};

QTEST_MAIN(TestAbout)
#include "test_about.moc"
