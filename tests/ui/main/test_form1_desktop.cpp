// The main window on today's desktops: Enter on a focused button, the focus
// frame of the circuit picture, the smallest size, what a screen reader
// says, and readable results in a dark colour scheme.

#include <QtTest>

#include "FormDriver.h"
#include "tests/support/MessageTexts.h"
#include "ui/main/CircuitPicture.h"

using namespace potmax;
using namespace potmax::testing;

namespace {

// Moves the focus by Tab from the circuit picture to the named control.
bool TabTo(QWidget& form, const QString& name) {
    // The name is tested before each Tab, so a control that already has the focus is found without
    // a key press, and the limit of 12 ends the walk when the name is never met.
    for (int n = 0; n < 12; ++n) {
        if (QApplication::focusWidget() && QApplication::focusWidget()->objectName() == name)
            return true;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The twelfth Tab comes after the loop's last test, so where it landed is looked at here.
    return form.focusWidget() && form.focusWidget()->objectName() == name;
}

// Pixels inside the box whose lightness differs from the ground by this much.
int PixelsStandingOut(const QImage& image, QRect box, int by) {
    // The ground is read three pixels in from the left edge at half height, so the box must show
    // plain ground there, not text.
    const QColor ground = image.pixelColor(box.topLeft() + QPoint(3, box.height() / 2));
    int count = 0;
    // The two outermost rows and columns on each side are skipped, so a border is not counted as
    // text. With top 10 and height 20, bottom() is 29 and y runs from 12 to 27.
    for (int y = box.top() + 2; y < box.bottom() - 1; ++y)
        for (int x = box.left() + 2; x < box.right() - 1; ++x)
            count += std::abs(image.pixelColor(x, y).lightness() - ground.lightness()) >= by;
    return count;
}

// Only the selection pair varies between callers; the grounds stay dark and the other texts light,
// so a label that ignores the scheme shows up in a comparison.
QPalette DarkPalette(const QColor& highlight, const QColor& highlightedText) {
    QPalette p;
    // Both groups get the same colours, so a window reads the same whether or not it has been
    // activated.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, QColor(45, 45, 45));
        p.setColor(group, QPalette::Button, QColor(45, 45, 45));
        p.setColor(group, QPalette::Base, QColor(30, 30, 30));
        p.setColor(group, QPalette::WindowText, QColor(238, 238, 236));
        p.setColor(group, QPalette::ButtonText, QColor(238, 238, 236));
        p.setColor(group, QPalette::Text, QColor(238, 238, 236));
        p.setColor(group, QPalette::Highlight, highlight);
        p.setColor(group, QPalette::HighlightedText, highlightedText);
    }
    return p;
}

} // namespace

// QtTest runs init() and cleanup() around each test function and each data row, so no row sees the
// entries or results of another. QObject has to stay the first base, as moc requires.
class Form1Desktop : public QObject, protected MainWindowFixture {
    Q_OBJECT

    bool Activate() {
        // Activation is only a request to the window system. QApplication::focusWidget() stays
        // null until it is granted, so tests that send keys or look at the focus wait here first.
        form_->activateWindow();
        return QTest::qWaitForWindowActive(form_.get());
    }

private slots:
    void init() {
        // Set before the window is opened, so that numbers are written with a point whatever the
        // locale of the machine.
        QLocale::setDefault(QLocale::c());
        QVERIFY(OpenMainWindow());
    }
    void cleanup() {
        QVERIFY(CloseWindows());
        // The palette belongs to the application and outlives the window, so the dark one set by
        // resultsStayReadableInDarkSchemes has to be undone here.
        QApplication::setPalette(QPalette());
    }

    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // The entries to be emptied before the key press, by object name.
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<bool>("plane");
        const QStringList none;
        // Kept as int because a value streamed into a row must have exactly the type of its
        // column.
        const int plainKey = Qt::NoModifier, keypad = Qt::KeypadModifier;
        // The first result is P, the only one Command1 fills; the other three must stay empty.
        QTest::newRow("Command1 Return") << "Command1" << int(Qt::Key_Return) << plainKey << none
                                         << none << QStringList{"50", "", "", ""} << false;
        // The keypad key has its own code and carries a modifier, which must not make it count as
        // a shortcut the way Ctrl does in the last row.
        QTest::newRow("Command2 keypad Enter")
            << "Command2" << int(Qt::Key_Enter) << keypad << none << none
            << QStringList{"", "50.000", "50.000", "-20.000"} << false;
        QTest::newRow("Command3 Return") << "Command3" << int(Qt::Key_Return) << plainKey << none
                                         << none << QStringList{"", "", "", ""} << true;
        // With Text1 emptied the press still reaches the command, which answers with its message
        // and leaves P empty.
        QTest::newRow("Command1 refused by E")
            << "Command1" << int(Qt::Key_Return) << plainKey << QStringList{"Text1"}
            << QStringList{Utf8(ForgotText(Entry::E))} << QStringList{"", "", "", ""} << false;
        QTest::newRow("Ctrl+Return is not a press")
            << "Command2" << int(Qt::Key_Return) << int(Qt::ControlModifier) << none << none
            << QStringList{"", "", "", ""} << false;
    }
    void enterPressesTheFocusedButton() {
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QStringList, edits);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, results);
        QFETCH(bool, plane);
        for (const QString& entry : edits)
            Type(*form_, entry.toLatin1().constData(), QString());
        QVERIFY(Activate());
        // The walk starts from a fixed place, so the number of Tabs needed does not depend on
        // where the focus was.
        Child<QWidget>(*form_, "Picture1")->setFocus();
        QVERIFY(TabTo(*form_, button));
        // Has to exist before the key press: a modal message box runs inside keyClick, which
        // returns only once the box is closed.
        MessageAnswerer answerer;
        // The key goes to the widget that Tab reached, as it would from a real keyboard, not to a
        // button looked up by name.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
        QCOMPARE(answerer.texts, messages);
        QCOMPARE(Results(*form_), results);
        // Checked in both directions, so a plane window opened by any other row fails too.
        QCOMPARE(PlaneWindowOrNull() != nullptr, plane);
    }

    // The picture shows where the focus is, and only while it has it.
    void pictureShowsAFocusFrame() {
        QVERIFY(Activate());
        auto* picture = Child<QWidget>(*form_, "Picture1");
        // Nothing sets the focus here: the picture must receive it when the window opens, which
        // may take a few turns of the event loop.
        QTRY_COMPARE(QApplication::focusWidget(), picture);
        const QColor highlight = picture->palette().color(QPalette::Active, QPalette::Highlight);
        // The middle of the frame's line, counted from the contents edge. An inset of 3 and a
        // width of 2 would give 4, the second of the pixels 3 and 4.
        const int at = CircuitPicture::kFocusFrameInset + CircuitPicture::kFocusFrameWidth / 2;
        const QRect inside = picture->contentsRect();
        const QPoint left(inside.left() + at, inside.center().y());
        const QPoint top(inside.center().x(), inside.top() + at);
        QImage image = picture->grab().toImage();
        QCOMPARE(image.pixelColor(left), highlight);
        QCOMPARE(image.pixelColor(top), highlight);
        // Without this, a white highlight would match a plain white ground and the two comparisons
        // above would pass with no frame drawn.
        QVERIFY(highlight != QColor(Qt::white));

        QTest::keyClick(picture, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Text1"));
        // The first image is a snapshot and does not follow the widget, so the picture is grabbed
        // again after the focus has left.
        image = picture->grab().toImage();
        QVERIFY(image.pixelColor(left) != highlight);
        QVERIFY(image.pixelColor(top) != highlight);
    }

    void cannotBeShrunkBelowItsControls() {
        QCOMPARE(form_->minimumSize(), QSize(635, 489));
        form_->resize(300, 200);
        // Qt limits resize() to the minimum size at once, so no waiting is needed here, unlike for
        // the growth below.
        QCOMPARE(form_->size(), QSize(635, 489));
        // Growing must still work; a window of fixed size would pass the checks above.
        form_->resize(800, 600);
        QTRY_COMPARE(form_->size(), QSize(800, 600));
    }

    void screenReaderNamesAndDescriptions_data() {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        // clang-format off
        QTest::newRow("E") << "Text1" << "E" << "tensione del generatore, in volt efficaci";
        QTest::newRow("Re") << "Text2" << "Re" << "resistenza interna del generatore, in ohm";
        QTest::newRow("Xe") << "Text3" << "Xe" << "reattanza interna del generatore, in ohm";
        QTest::newRow("RL") << "Text4" << "RL" << "resistenza del carico, in ohm";
        QTest::newRow("XL") << "Text5" << "XL" << "reattanza del carico, in ohm";
        // The accented letter relies on this source being saved as UTF-8, which is how QtTest
        // reads plain strings into a QString column.
        QTest::newRow("N") << "Text6" << "N" << "numero dei campioni della griglia per asse, senza unità";
        QTest::newRow("k") << "Text7" << "k" << "fattore di estensione della griglia, maggiore di 1, senza unità";
        QTest::newRow("picture") << "Picture1" << "Schema del circuito"
            << "Generatore sinusoidale di tensione E con impedenza interna Re + jXe, collegato al "
               "carico RL + jXL; iL è la corrente nel carico, VL la tensione ai capi del carico";
        // This row and the next hold for a window where no command has run;
        // resultsAreDescribedWithTheirUnits covers the texts after a calculation.
        QTest::newRow("P before") << "Label12" << "P" << "non calcolato";
        QTest::newRow("Pmax before") << "Label7" << "Pmax" << "non calcolato";
        // clang-format on
    }
    void screenReaderNamesAndDescriptions() {
        QFETCH(QString, widget);
        QFETCH(QString, name);
        QFETCH(QString, description);
        const QWidget* w = Child<QWidget>(*form_, widget.toLatin1().constData());
        QCOMPARE(w->accessibleName(), name);
        QCOMPARE(w->accessibleDescription(), description);
    }

    void resultsAreDescribedWithTheirUnits() {
        // An empty list means the command showed no message. Both commands are needed, since the
        // first fills only P and the second the other three.
        QCOMPARE(Press("Command1"), QStringList());
        QCOMPARE(Press("Command2"), QStringList());
        QStringList described;
        for (const char* box : {"Label12", "Label7", "Label8", "Label9"})
            described << Child<QLabel>(*form_, box)->accessibleDescription();
        QCOMPARE(described, QStringList({"50 W", "50.000 W", "50.000 ohm", "-20.000 ohm"}));
    }

    // Black on the fixed white boxes whatever the scheme; on the box of P,
    // whose ground is the scheme's selected-text colour, black on a light
    // one and the selection colour on a dark one.
    void resultsStayReadableInDarkSchemes_data() {
        QTest::addColumn<QColor>("highlight");
        QTest::addColumn<QColor>("highlightedText");
        QTest::addColumn<QColor>("pText");
        // The second colour is the ground of P and the third the text expected on it: white
        // ground, black text.
        QTest::newRow("white selected text")
            << QColor(21, 83, 158) << QColor(Qt::white) << QColor(Qt::black);
        // Black text would vanish on this black ground, so the selection colour is expected in its
        // place.
        QTest::newRow("black selected text")
            << QColor(250, 220, 90) << QColor(Qt::black) << QColor(250, 220, 90);
    }
    void resultsStayReadableInDarkSchemes() {
        QFETCH(QColor, highlight);
        QFETCH(QColor, highlightedText);
        QFETCH(QColor, pText);
        // init() has already opened a window under the normal palette. It is closed and opened
        // again so that colours chosen while the window is built come from the dark one.
        CloseMainWindow();
        QApplication::setPalette(DarkPalette(highlight, highlightedText));
        QVERIFY(OpenMainWindow());
        // The boxes must hold numbers, or there would be no text to find in the image.
        QCOMPARE(Press("Command1"), QStringList());
        QCOMPARE(Press("Command2"), QStringList());
        for (const char* box : {"Label7", "Label8", "Label9"}) {
            const QLabel* label = Child<QLabel>(*form_, box);
            QCOMPARE(label->palette().color(label->foregroundRole()), QColor(Qt::black));
            // The whole form is grabbed, so grounds painted by a parent are included. geometry()
            // is relative to the label's parent, so the box is right only for a label placed
            // directly on the form.
            const QImage image = form_->grab().toImage();
            // Black on white differs by 255, so strokes softened by antialiasing still pass 150;
            // more than ten such pixels mean that text was really painted. The box name tells
            // which label failed.
            QVERIFY2(PixelsStandingOut(image, label->geometry(), 150) > 10, box);
        }
        const QLabel* p = Child<QLabel>(*form_, "Label12");
        QCOMPARE(p->palette().color(p->backgroundRole()), highlightedText);
        QCOMPARE(p->palette().color(p->foregroundRole()), pText);
        const QImage image = form_->grab().toImage();
        // The bound is lower than for the white boxes because the yellow of the second row has a
        // lightness of only 170, (250 + 90) / 2, against the black ground.
        QVERIFY(PixelsStandingOut(image, p->geometry(), 100) > 10);
        // The entries and captions follow the scheme.
        const QLabel* caption = Child<QLabel>(*form_, "Label4");
        // This is the WindowText colour of DarkPalette; the fixed black of the result boxes must
        // not spread to the captions.
        QCOMPARE(caption->palette().color(caption->foregroundRole()), QColor(238, 238, 236));
    }
};

// Supplies main() with a QApplication, which widgets need. The .moc include below is required
// because the class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(Form1Desktop)
#include "test_form1_desktop.moc"
