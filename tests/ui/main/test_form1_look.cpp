// The main window as the user sees it: places, captions, colours, fonts,
// keyboard order and accessibility.

#include <QClipboard>
#include <QFontInfo>
#include <QImage>
#include <QtTest>
#include <memory>

#include "FormDriver.h"
#include "core/CircuitState.h"
#include "ui/main/Form1.h"

using namespace potmax;
using namespace potmax::testing;

namespace {

// Checks the main window's appearance and keyboard behaviour in two ways: by asking the widgets
// for their properties, and by reading single pixels from a grabbed image of the whole form.
// Widgets are looked up by object name, so the names in the tables must match those of the form. A
// slot ending in _data fills a table, and the slot of the same name then runs once for each row,
// with a newly opened window each time. Pixel positions are taken straight from widget geometry,
// which holds only while one logical pixel is one device pixel.
QColor Colour(const QImage& image, QPoint at) { return image.pixelColor(at); }

// The limits leave room for darker shades and smoothed edges: (0, 128, 0) counts as green, while
// white fails on its red and black on its green.
bool IsGreen(QColor c) { return c.green() > 100 && c.red() < 80 && c.blue() < 80; }
// Stricter on the main channel than the green test: (0, 0, 255) counts, a dark blue such as (0, 0,
// 128) does not.
bool IsBlue(QColor c) { return c.blue() > 180 && c.red() < 80 && c.green() < 80; }

} // namespace

// W stands outside the private slots because QtTest would otherwise take a slot without parameters
// for a test, and helpers should stay clear of that section.
class Form1Look : public QObject, protected MainWindowFixture {
    Q_OBJECT

    QWidget* W(const char* name) { return Child<QWidget>(*form_, name); }

private slots:
    void init() {
        // Set before the window opens, so that the machine's own locale cannot change how numbers
        // are written or read.
        QLocale::setDefault(QLocale::c());
        QVERIFY(OpenMainWindow());
    }
    void cleanup() { CloseMainWindow(); }

    void window() {
        QCOMPARE(form_->objectName(), QStringLiteral("Form1"));
        QCOMPARE(form_->windowTitle(), QStringLiteral("Potenza massima al carico"));
        QCOMPARE(form_->size(), QSize(635, 489));
        // Equal minimum and maximum sizes would mean a window the user cannot resize.
        QVERIFY(form_->minimumSize() != form_->maximumSize());
        QCOMPARE(form_->palette().color(form_->backgroundRole()),
                 QApplication::palette().color(QPalette::Button));
        // The controls have fixed coordinates. A layout would move them on resizing, against
        // controlsKeepTheirPlaceOnResize, and would break the table of places below.
        QVERIFY(form_->layout() == nullptr);
        QVERIFY(!form_->windowIcon().isNull());
    }

    void controlsKeepTheirPlaceOnResize() {
        const QRect before = W("Command3")->geometry();
        form_->resize(900, 700);
        // The window system may apply a new size late, so the geometry is compared only once the
        // resize has arrived.
        QTRY_COMPARE(form_->size(), QSize(900, 700));
        QCOMPARE(W("Command3")->geometry(), before);
    }

    // Places in 1/1440 inch, 15 to a pixel at 96 dpi.
    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<int>("align");
        // Held as int to match the column type. The value none marks rows whose alignment is not
        // compared, namely the picture and the buttons.
        const int L = Qt::AlignLeft, R = Qt::AlignRight, C = Qt::AlignHCenter, none = 0;
        const auto row = [](const char* name, const char* kind, const char* text, QRect twips,
                            int align) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind)
                                << QString::fromUtf8(text) << twips << align;
        };
        // An empty kind limits the check to the place: controls() returns before it looks at
        // class, font or text.
        row("Picture1", "", "", QRect(360, 240, 5055, 3615), none);
        row("Label5", "QLabel", "Dati", QRect(480, 4200, 1215, 375), L);
        row("Label1", "QLabel", "E", QRect(240, 4680, 135, 255), R);
        row("Text1", "QLineEdit", "100", QRect(480, 4680, 1815, 285), R);
        row("Label14", "QLabel", "[Veff]", QRect(2400, 4680, 495, 255), L);
        row("Label2", "QLabel", "Re", QRect(120, 5040, 255, 255), L);
        row("Text2", "QLineEdit", "50", QRect(480, 5040, 1815, 285), R);
        row("Label3", "QLabel", "Xe", QRect(120, 5400, 255, 255), L);
        row("Text3", "QLineEdit", "20", QRect(480, 5400, 1815, 285), R);
        row("Label15", "QLabel", "RL", QRect(120, 5760, 255, 255), L);
        row("Text4", "QLineEdit", "50", QRect(480, 5760, 1815, 285), R);
        row("Label16", "QLabel", "XL", QRect(120, 6120, 255, 255), L);
        row("Text5", "QLineEdit", "-20", QRect(480, 6120, 1815, 285), R);
        row("Label18", "QLabel", "N", QRect(3120, 4680, 255, 255), L);
        row("Text6", "QLineEdit", "300", QRect(3480, 4680, 1575, 285), R);
        row("Label6", "QLabel", "k", QRect(3120, 5040, 255, 255), C);
        row("Text7", "QLineEdit", "10", QRect(3480, 5040, 1575, 285), R);
        row("Command1", "QPushButton", "calcola la potenza in base ai dati",
            QRect(6000, 360, 2175, 735), none);
        row("Label13", "QLabel", "P", QRect(5760, 1200, 255, 255), L);
        row("Label12", "QLabel", "", QRect(6120, 1200, 2055, 255), R);
        row("Label17", "QLabel", "[W]", QRect(8400, 1200, 495, 255), L);
        row("Command2", "QPushButton", "calcola Pmax, RLott, XLott", QRect(6000, 2400, 2175, 735),
            none);
        row("Label4", "QLabel", "Pmax", QRect(5640, 3240, 495, 255), L);
        row("Label7", "QLabel", "", QRect(6240, 3240, 1935, 255), R);
        row("Label10", "QLabel", "RL[ott]", QRect(5520, 3720, 615, 255), L);
        row("Label8", "QLabel", "", QRect(6240, 3720, 1935, 255), R);
        row("Label11", "QLabel", "XL[ott]", QRect(5520, 4200, 615, 255), L);
        row("Label9", "QLabel", "", QRect(6240, 4200, 1935, 255), R);
        row("Command3", "QPushButton", "piano delle potenze", QRect(6120, 4800, 2055, 735), none);
    }
    void controls() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QRect, twips);
        QFETCH(int, align);
        QWidget* w = W(name.toLatin1().constData());
        // The picture's 5055 by 3615 becomes 337 by 241 pixels. Every number in the table is a
        // multiple of 15, so the integer division loses nothing; a new row should keep to that.
        QCOMPARE(w->geometry(),
                 QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15));
        if (kind.isEmpty())
            return;
        QVERIFY(w->inherits(kind.toLatin1().constData()));
        const QFont font = w->font();
        QVERIFY(font.bold());
        QCOMPARE(font.pixelSize(), 11);
        if (auto* label = qobject_cast<QLabel*>(w)) {
            QCOMPARE(label->text(), text);
            // The mask drops the vertical part of the alignment, which the table does not state.
            QCOMPARE(static_cast<int>(label->alignment() & Qt::AlignHorizontal_Mask), align);
            // A result can be clicked into to select it, yet is no stop of the tab order.
            const bool result = QStringList{"Label12", "Label7", "Label8", "Label9"}.contains(name);
            QCOMPARE(label->focusPolicy(), result ? Qt::ClickFocus : Qt::NoFocus);
            // A caption must be readable whole in its place.
            QVERIFY2(label->fontMetrics().horizontalAdvance(text) <= label->contentsRect().width(),
                     qPrintable(text));
        } else if (auto* entry = qobject_cast<QLineEdit*>(w)) {
            QCOMPARE(entry->text(), text);
            QCOMPARE(static_cast<int>(entry->alignment() & Qt::AlignHorizontal_Mask), align);
            // QLineEdit stops at 32767 characters unless told otherwise, so this fails if the
            // limit is left at its default.
            QVERIFY(entry->maxLength() >= 1 << 30);
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            QCOMPARE(button->text(), text);
            // In a dialog an auto-default button can be triggered by Enter, so both properties
            // have to be off.
            QVERIFY(!button->autoDefault());
            QVERIFY(!button->isDefault());
            QCOMPARE(button->accessibleName(), text);
            // Wraps the caption inside the button less 4 pixels on each side. Command1 measures
            // 145 by 49 pixels, which leaves 137 by 41. A text that needs more gives a rectangle
            // reaching beyond that area, and the contains() below fails.
            const QRect wrapped = button->fontMetrics().boundingRect(
                button->rect().adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap, text);
            QVERIFY2(button->rect().adjusted(4, 4, -4, -4).contains(wrapped), qPrintable(text));
        }
    }

    void fontIsTheFormFontOrASansOfItsSize() {
        // QFontInfo tells which font was really matched, whereas QFont would only repeat the one
        // asked for. That is why the substitute family is accepted here too.
        const QFontInfo used(W("Label5")->font());
        QVERIFY2(QStringList({"MS Sans Serif", "Liberation Sans"}).contains(used.family()),
                 qPrintable(used.family()));
        QVERIFY(used.bold());
        QCOMPARE(used.pixelSize(), 11);
    }

    void entries_data() {
        // clang-format off
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("quantity");
        QTest::newRow("E") << "Text1" << "Label1" << "E";
        QTest::newRow("Re") << "Text2" << "Label2" << "Re";
        QTest::newRow("Xe") << "Text3" << "Label3" << "Xe";
        QTest::newRow("RL") << "Text4" << "Label15" << "RL";
        QTest::newRow("XL") << "Text5" << "Label16" << "XL";
        QTest::newRow("N") << "Text6" << "Label18" << "N";
        QTest::newRow("k") << "Text7" << "Label6" << "k";
        // clang-format on
    }
    void entries() {
        QFETCH(QString, entry);
        QFETCH(QString, label);
        QFETCH(QString, quantity);
        QWidget* box = W(entry.toLatin1().constData());
        QCOMPARE(box->accessibleName(), quantity);
        // The buddy link ties the caption to its entry for assistive tools as well as for the
        // keyboard.
        QCOMPARE(Child<QLabel>(*form_, label.toLatin1().constData())->buddy(), box);
    }

    void entriesTakeLongTexts() {
        // Longer than QLineEdit's default limit of 32767, so a limit left in place would cut the
        // pasted text and the sizes would differ.
        const QString longText(40000, QLatin1Char('7'));
        QApplication::clipboard()->setText(longText);
        QLineEdit* entry = Child<QLineEdit>(*form_, "Text1");
        QTest::mouseClick(entry, Qt::LeftButton);
        // Selecting everything first makes the paste replace the initial 100; otherwise the length
        // would be 40003.
        QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(entry->text().size(), longText.size());
    }

    void resultBoxes_data() {
        // clang-format off
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QColor>("background");
        // Taken from the palette because this box follows the desktop's colours, while the other
        // three are plain white under any theme.
        QTest::newRow("P") << "Label12" << "P"
                           << QApplication::palette().color(QPalette::HighlightedText);
        QTest::newRow("Pmax") << "Label7" << "Pmax" << QColor(Qt::white);
        QTest::newRow("RLott") << "Label8" << "RL[ott]" << QColor(Qt::white);
        QTest::newRow("XLott") << "Label9" << "XL[ott]" << QColor(Qt::white);
        // clang-format on
    }
    void resultBoxes() {
        QFETCH(QString, box);
        QFETCH(QString, quantity);
        QFETCH(QColor, background);
        auto* label = Child<QLabel>(*form_, box.toLatin1().constData());
        QCOMPARE(label->accessibleName(), quantity);
        QCOMPARE(label->frameShape(), QFrame::Box);
        QCOMPARE(label->lineWidth(), 1);
        QCOMPARE(label->textInteractionFlags(),
                 Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        const QImage image = form_->grab().toImage();
        const QRect place = label->geometry();
        // Two samples, one near the left edge and one in the centre. Both meet bare background
        // because no command has run and the boxes are still empty.
        QCOMPARE(Colour(image, place.topLeft() + QPoint(4, place.height() / 2)), background);
        QCOMPARE(Colour(image, place.center()), background);
        // The single-line border is darker than the inside.
        QVERIFY(Colour(image, place.topLeft() + QPoint(5, 0)).lightness() < background.lightness());
    }

    void circuitPicture() {
        const QImage image = form_->grab().toImage();
        const QRect box = W("Picture1")->geometry();
        // Leaves out the 2 pixels of sunken border on each side, so the 337 by 241 box has an
        // inside of 333 by 237. The offsets below count from the corner of this inside.
        const QRect inside = box.adjusted(2, 2, -2, -2);
        // Ground white, the picture's own frame along the top and left of the inside.
        QCOMPARE(Colour(image, inside.topLeft() + QPoint(10, 10)), QColor(Qt::white));
        QCOMPARE(Colour(image, inside.topLeft() + QPoint(0, 120)), QColor(Qt::black));
        QCOMPARE(Colour(image, inside.topLeft() + QPoint(150, 0)), QColor(Qt::black));
        // Sunken border: dark at the top-left, not the picture's white.
        QVERIFY(Colour(image, box.topLeft() + QPoint(0, 100)).lightness() < 200);
        // The picture is cut by the box: outside it the window's colour.
        const QColor face = QApplication::palette().color(QPalette::Button);
        // QRect::right() is the last column still inside: 24 + 337 - 1 = 360. The sample at 362
        // therefore lies just outside, where a picture that was not clipped would show. The same
        // holds for bottom().
        QCOMPARE(Colour(image, QPoint(box.right() + 2, box.center().y())), face);
        QCOMPARE(Colour(image, QPoint(box.center().x(), box.bottom() + 2)), face);
        int green = 0, blue = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x) {
                // Each bool adds 0 or 1, which makes these pixel counts. The bounds are inclusive,
                // as right() and bottom() belong to the rectangle.
                green += IsGreen(Colour(image, QPoint(x, y)));
                blue += IsBlue(Colour(image, QPoint(x, y)));
            }
        // A lower limit instead of an exact count, since smoothing of the lines varies the number
        // of pixels that pass.
        QVERIFY2(green > 500, "the loop is green");
        QVERIFY2(blue > 100, "the iL and VL marks are blue");
    }

    void keyboardOrder() {
        // Without an active window there is no focus widget, and the key clicks below would have
        // no target.
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QTRY_COMPARE(QApplication::focusWidget(), W("Picture1"));
        // Three additions: the map button follows Command3, the menu and the help come last.
        const QStringList order{"Text1", "Text2",      "Text3",      "Command1", "Text4",
                                "Text5", "Command2",   "Text6",      "Command3", "MapButton",
                                "Text7", "MenuButton", "HelpButton", "Picture1"};
        QStringList forward;
        for (qsizetype n = 0; n < order.size(); ++n) {
            // Sent to whichever widget has the focus at that moment, as a user's key would be.
            // Starting from Picture1, as many steps as there are names go once round the ring and
            // end on Picture1 again.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            forward << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(forward, order);
        QStringList backward;
        for (qsizetype n = 0; n < order.size(); ++n) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            backward << QApplication::focusWidget()->objectName();
        }
        // Going back from Picture1, the first stop is HelpButton and the last but one is Text1.
        // The + 1 skips Picture1 at the end of the forward list, and it is appended again as the
        // stop that closes the ring.
        QStringList reversed(order.rbegin() + 1, order.rend());
        reversed << "Picture1";
        QCOMPARE(backward, reversed);
    }

    // No button answers Enter or Esc.
    void enterAndEscapeRunNothing() {
        QLineEdit* entry = Child<QLineEdit>(*form_, "Text1");
        QTest::mouseClick(entry, Qt::LeftButton);
        // Return is the main key and Enter the one on the keypad; Qt reports them as different
        // keys, so both are tried.
        QTest::keyClick(entry, Qt::Key_Return);
        QTest::keyClick(entry, Qt::Key_Enter);
        QTest::keyClick(entry, Qt::Key_Escape);
        // Four empty boxes show that no calculation was started, and the visible window shows that
        // Escape did not close it.
        QCOMPARE(Results(*form_), QStringList({"", "", "", ""}));
        QVERIFY(form_->isVisible());
        // An ampersand in a caption would give the button an Alt shortcut, and would also have to
        // be left out of its accessible name.
        for (const char* name : {"Command1", "Command2", "Command3"})
            QVERIFY(!Child<QPushButton>(*form_, name)->text().contains(QLatin1Char('&')));
    }
};

// Creates the QApplication before any slot runs, which the _data slots need as well:
// resultBoxes_data already reads the application palette.
QTEST_MAIN(Form1Look)
#include "test_form1_look.moc"
