// The main window as the user sees it, read from its pixels: each control
// where the original layout puts it at this screen's pixel density, drawn
// there and covered by nothing, no two overlapping, every caption whole in
// its box and aligned as the layout says, the boxes' colours, the font, the
// keyboard order. Run three times: at one device pixel to a logical one, at
// two (test_form1_look_hidpi) and in English (test_form1_look_en), where the
// captions are longer. Long for the layout's table.

#include <QClipboard>
#include <QFontInfo>
#include <QImage>
#include <QScreen>
#include <QtTest>
#include <memory>
#include <optional>

#include "FormDriver.h"
#include "core/CircuitState.h"
#include "tests/support/TestLanguage.h"
#include "ui/common/Language.h"
#include "ui/main/Form1.h"

using namespace potmax;
using namespace potmax::testing;

namespace {

bool english = false;

QString Say(const char* italian, const char* inEnglish) {
    return QString::fromUtf8(english ? inEnglish : italian);
}

// The limits leave room for darker shades and smoothed edges: (0, 128, 0) counts as green, while
// white fails on its red and black on its green.
bool IsGreen(QColor c) { return c.green() > 100 && c.red() < 80 && c.blue() < 80; }
// Stricter on the main channel than the green test: (0, 0, 255) counts, a dark blue such as (0, 0,
// 128) does not.
bool IsBlue(QColor c) { return c.blue() > 180 && c.red() < 80 && c.green() < 80; }

// The original layout: places in 1/1440 inch from the top-left corner of the
// client area, what each control shows at start and how its text is aligned.
struct Place {
    const char* name;
    const char* kind;
    const char* text; // the Italian caption; null for a translated one in English
    QRect twips;
    Qt::Alignment align;
};
constexpr Qt::Alignment kNone = {};
const Place kLayout[] = {
    {"Picture1", "potmax::CircuitPicture", "", QRect(360, 240, 5055, 3615), kNone},
    {"Label5", "QLabel", "Dati", QRect(480, 4200, 1215, 375), Qt::AlignLeft},
    {"Label1", "QLabel", "E", QRect(240, 4680, 135, 255), Qt::AlignRight},
    {"Text1", "QLineEdit", "100", QRect(480, 4680, 1815, 285), Qt::AlignRight},
    {"Label14", "QLabel", "[Veff]", QRect(2400, 4680, 495, 255), Qt::AlignLeft},
    {"Label2", "QLabel", "Re", QRect(120, 5040, 255, 255), Qt::AlignLeft},
    {"Text2", "QLineEdit", "50", QRect(480, 5040, 1815, 285), Qt::AlignRight},
    {"Label3", "QLabel", "Xe", QRect(120, 5400, 255, 255), Qt::AlignLeft},
    {"Text3", "QLineEdit", "20", QRect(480, 5400, 1815, 285), Qt::AlignRight},
    {"Label15", "QLabel", "RL", QRect(120, 5760, 255, 255), Qt::AlignLeft},
    {"Text4", "QLineEdit", "50", QRect(480, 5760, 1815, 285), Qt::AlignRight},
    {"Label16", "QLabel", "XL", QRect(120, 6120, 255, 255), Qt::AlignLeft},
    {"Text5", "QLineEdit", "-20", QRect(480, 6120, 1815, 285), Qt::AlignRight},
    {"Label18", "QLabel", "N", QRect(3120, 4680, 255, 255), Qt::AlignLeft},
    {"Text6", "QLineEdit", "300", QRect(3480, 4680, 1575, 285), Qt::AlignRight},
    {"Label6", "QLabel", "k", QRect(3120, 5040, 255, 255), Qt::AlignHCenter},
    {"Text7", "QLineEdit", "10", QRect(3480, 5040, 1575, 285), Qt::AlignRight},
    {"Command1", "QPushButton", "calcola la potenza in base ai dati", QRect(6000, 360, 2175, 735),
     kNone},
    {"Label13", "QLabel", "P", QRect(5760, 1200, 255, 255), Qt::AlignLeft},
    {"Label12", "QLabel", "", QRect(6120, 1200, 2055, 255), Qt::AlignRight},
    {"Label17", "QLabel", "[W]", QRect(8400, 1200, 495, 255), Qt::AlignLeft},
    {"Command2", "QPushButton", "calcola Pmax, RLott, XLott", QRect(6000, 2400, 2175, 735), kNone},
    {"Label4", "QLabel", "Pmax", QRect(5640, 3240, 495, 255), Qt::AlignLeft},
    {"Label7", "QLabel", "", QRect(6240, 3240, 1935, 255), Qt::AlignRight},
    {"Label10", "QLabel", "RL[ott]", QRect(5520, 3720, 615, 255), Qt::AlignLeft},
    {"Label8", "QLabel", "", QRect(6240, 3720, 1935, 255), Qt::AlignRight},
    {"Label11", "QLabel", "XL[ott]", QRect(5520, 4200, 615, 255), Qt::AlignLeft},
    {"Label9", "QLabel", "", QRect(6240, 4200, 1935, 255), Qt::AlignRight},
    {"Command3", "QPushButton", "piano delle potenze", QRect(6120, 4800, 2055, 735), kNone},
};
const char* const kTranslated[] = {"Label5",   "Label14",  "Label10", "Label11",
                                   "Command1", "Command2", "Command3"};
const char* const kResults[] = {"Label12", "Label7", "Label8", "Label9"};

// 1/1440 inch as device pixels on this screen.
QRect DevicePixels(const QRect& twips, const QWidget& on) {
    const double perTwip = on.screen()->logicalDotsPerInch() / 1440.0 * on.devicePixelRatioF();
    return QRect(qRound(twips.x() * perTwip), qRound(twips.y() * perTwip),
                 qRound(twips.width() * perTwip), qRound(twips.height() * perTwip));
}

// Where a control is drawn in a grab of its window, in device pixels.
QRect Drawn(const QWidget& control, const QWidget& window) {
    const qreal ratio = window.devicePixelRatioF();
    return QRect(control.mapTo(&window, QPoint(0, 0)) * ratio, control.size() * ratio);
}

// The colour of the logical pixel at, sampled in its middle whatever the ratio.
QColor At(const QImage& image, QPoint at) {
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(static_cast<int>((at.x() + 0.5) * ratio),
                            static_cast<int>((at.y() + 0.5) * ratio));
}

// The columns of r, in device pixels, that hold a pixel of another colour
// than the ground.
std::optional<std::pair<int, int>> InkColumns(const QImage& image, const QRect& r, QRgb ground) {
    int first = -1, last = -1;
    for (int x = r.left(); x <= r.right(); ++x)
        for (int y = r.top(); y <= r.bottom(); ++y)
            if (image.pixel(x, y) != ground) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    if (first < 0)
        return std::nullopt;
    return std::pair{first, last};
}

} // namespace

class Form1Look : public QObject, protected MainWindowFixture {
    Q_OBJECT

    QWidget* W(const char* name) { return Child<QWidget>(*form_, name); }
    qreal Ratio() const { return form_->devicePixelRatioF(); }
    QImage Grab() { return form_->grab().toImage().convertToFormat(QImage::Format_RGB32); }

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
        QCOMPARE(form_->windowTitle(),
                 Say("Potenza massima al carico", "Maximum power to the load"));
        // 9525 x 7335 of 1/1440 inch, in logical pixels whatever the ratio.
        QCOMPARE(QRect(QPoint(0, 0), form_->size() * Ratio()),
                 DevicePixels(QRect(0, 0, 9525, 7335), *form_));
        QCOMPARE(form_->size(), QSize(635, 489));
        // The run's own screen: the ratio it was started for, every device pixel grabbed.
        QCOMPARE(Ratio(), qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());
        QCOMPARE(Grab().size(), form_->size() * Ratio());
        QVERIFY(form_->minimumSize() != form_->maximumSize());
        QCOMPARE(form_->palette().color(form_->backgroundRole()),
                 QApplication::palette().color(QPalette::Button));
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

    void controls_data() {
        QTest::addColumn<int>("row");
        for (int n = 0; n < int(std::size(kLayout)); ++n)
            QTest::newRow(kLayout[n].name) << n;
    }
    // At its place, drawn there and covered by nothing, its caption whole.
    void controls() {
        QFETCH(int, row);
        const Place& place = kLayout[row];
        QWidget* w = W(place.name);
        QVERIFY(w->inherits(place.kind));
        QVERIFY(w->isVisible());
        const bool translated =
            english &&
            std::find_if(std::begin(kTranslated), std::end(kTranslated), [&](const char* name) {
                return qstrcmp(name, place.name) == 0;
            }) != std::end(kTranslated);
        const QRect drawn = Drawn(*w, *form_);
        const QRect designed = DevicePixels(place.twips, *form_);
        if (translated && qobject_cast<QLabel*>(w)) {
            // A longer caption may only reach further right.
            QCOMPARE(drawn.topLeft(), designed.topLeft());
            QCOMPARE(drawn.height(), designed.height());
            QVERIFY(drawn.width() >= designed.width());
        } else {
            QCOMPARE(drawn, designed);
        }
        const QImage whole = Grab();
        const QImage own = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY2(whole.copy(drawn) == own, "something covers it");
        if (qobject_cast<QLabel*>(w) == nullptr && qobject_cast<QLineEdit*>(w) == nullptr &&
            qobject_cast<QPushButton*>(w) == nullptr)
            return;
        const QFont font = w->font();
        QVERIFY(font.bold());
        QCOMPARE(font.pixelSize(), 11); // 8.25 point at 96 dpi
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (!translated)
                QCOMPARE(label->text(), QString::fromUtf8(place.text));
            // A result can be clicked into to select it, yet is no stop of the tab order.
            const bool result =
                std::find_if(std::begin(kResults), std::end(kResults), [&](const char* name) {
                    return qstrcmp(name, place.name) == 0;
                }) != std::end(kResults);
            QCOMPARE(label->focusPolicy(), result ? Qt::ClickFocus : Qt::NoFocus);
            // Whole in its place: its advance and the ink of its last glyph.
            const QFontMetrics metrics = label->fontMetrics();
            const int needed = std::max(metrics.horizontalAdvance(label->text()),
                                        metrics.tightBoundingRect(label->text()).right() + 1);
            QVERIFY2(needed <= label->contentsRect().width(), qPrintable(label->text()));
        } else if (auto* entry = qobject_cast<QLineEdit*>(w)) {
            QCOMPARE(entry->text(), QString::fromUtf8(place.text));
            QVERIFY(entry->maxLength() >= 1 << 30);
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            if (!translated)
                QCOMPARE(button->text(), QString::fromUtf8(place.text));
            QVERIFY(!button->autoDefault());
            QVERIFY(!button->isDefault());
            QCOMPARE(button->accessibleName(), button->text());
            const QRect inside = button->rect().adjusted(4, 4, -4, -4);
            const QRect wrapped = button->fontMetrics().boundingRect(
                inside, Qt::AlignCenter | Qt::TextWordWrap, button->text());
            QVERIFY2(inside.contains(wrapped), qPrintable(button->text()));
        }
    }

    // The controls of the layout and the ones added to it share no pixel and
    // lie inside the client area.
    void nothingOverlaps() {
        QList<QWidget*> shown;
        for (QWidget* w : form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisible())
                shown << w;
        QVERIFY(shown.size() >= int(std::size(kLayout)) + 3);
        const QRect client(0, 0, 635, 489);
        for (qsizetype a = 0; a < shown.size(); ++a) {
            QVERIFY2(client.contains(shown[a]->geometry()), qPrintable(shown[a]->objectName()));
            for (qsizetype b = a + 1; b < shown.size(); ++b)
                QVERIFY2(!shown[a]->geometry().intersects(shown[b]->geometry()),
                         qPrintable(shown[a]->objectName() + QStringLiteral(" and ") +
                                    shown[b]->objectName()));
        }
    }

    // Where the text stands in its box, from the pixels: the results after
    // the two commands that fill them.
    void textsAlignedAsTheLayoutSays() {
        QCOMPARE(Press("Command1"), QStringList());
        QCOMPARE(Press("Command2"), QStringList());
        const QImage image = Grab();
        const qreal ratio = Ratio();
        for (const Place& place : kLayout) {
            if (place.align == kNone)
                continue;
            QWidget* w = W(place.name);
            const QRect box = Drawn(*w, *form_);
            // Inside its frame (an entry's is drawn by the style, two pixels
            // wide), with the ground of the inside's top-left corner.
            auto* label = qobject_cast<QLabel*>(w);
            const int frame = qRound((label ? label->frameWidth() : 2) * ratio);
            const QRect inside = box.adjusted(frame, frame, -frame, -frame);
            const QRgb ground = image.pixel(inside.topLeft());
            const auto ink = InkColumns(image, inside, ground);
            QVERIFY2(ink, place.name);
            const double left = (ink->first - inside.left()) / ratio;
            const double right = (inside.right() - ink->second) / ratio;
            const QString where = QStringLiteral("%1: %2 px free on the left, %3 on the right")
                                      .arg(QLatin1String(place.name))
                                      .arg(left)
                                      .arg(right);
            if (place.align == Qt::AlignLeft)
                QVERIFY2(left <= 4 && left <= right, qPrintable(where));
            else if (place.align == Qt::AlignRight)
                QVERIFY2(right <= 5 && right <= left, qPrintable(where));
            else
                QVERIFY2(std::abs(left - right) <= 2, qPrintable(where));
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
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QColor>("background");
        QTest::newRow("P") << "Label12"
                           << "P" << QApplication::palette().color(QPalette::HighlightedText);
        QTest::newRow("Pmax") << "Label7"
                              << "Pmax" << QColor(Qt::white);
        QTest::newRow("RLott") << "Label8" << Say("RL[ott]", "RL[opt]") << QColor(Qt::white);
        QTest::newRow("XLott") << "Label9" << Say("XL[ott]", "XL[opt]") << QColor(Qt::white);
    }
    void resultBoxes() {
        QFETCH(QString, box);
        QFETCH(QString, quantity);
        QFETCH(QColor, background);
        auto* label = Child<QLabel>(*form_, box.toLatin1().constData());
        QCOMPARE(label->accessibleName(), quantity);
        QCOMPARE(label->textInteractionFlags(),
                 Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        const QImage image = form_->grab().toImage();
        const QRect place = label->geometry();
        QCOMPARE(At(image, place.topLeft() + QPoint(4, place.height() / 2)), background);
        QCOMPARE(At(image, place.center()), background);
        // A single-line border, darker than the inside, all round.
        for (const QPoint edge : {place.topLeft() + QPoint(place.width() / 2, 0),
                                  place.bottomLeft() + QPoint(place.width() / 2, 0),
                                  place.topLeft() + QPoint(0, place.height() / 2),
                                  place.topRight() + QPoint(0, place.height() / 2)})
            QVERIFY(At(image, edge).lightness() < background.lightness());
        QCOMPARE(At(image, place.topLeft() + QPoint(1, place.height() / 2)), background);
    }

    void circuitPicture() {
        const QImage image = form_->grab().toImage();
        const QRect box = W("Picture1")->geometry();
        const QRect inside = box.adjusted(2, 2, -2, -2);
        // Ground white, the picture's own frame along the top and left of the inside.
        QCOMPARE(At(image, inside.topLeft() + QPoint(10, 10)), QColor(Qt::white));
        QCOMPARE(At(image, inside.topLeft() + QPoint(0, 120)), QColor(Qt::black));
        QCOMPARE(At(image, inside.topLeft() + QPoint(150, 0)), QColor(Qt::black));
        // Sunken border: dark at the top-left, not the picture's white.
        QVERIFY(At(image, box.topLeft() + QPoint(0, 100)).lightness() < 200);
        // The picture is cut by the box: outside it the window's colour.
        const QColor face = QApplication::palette().color(QPalette::Button);
        QCOMPARE(At(image, QPoint(box.right() + 2, box.center().y())), face);
        QCOMPARE(At(image, QPoint(box.center().x(), box.bottom() + 2)), face);
        int green = 0, blue = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x) {
                green += IsGreen(At(image, QPoint(x, y)));
                blue += IsBlue(At(image, QPoint(x, y)));
            }
        QVERIFY2(green > 500, "the loop is green");
        QVERIFY2(blue > 100, "the iL and VL marks are blue");
    }

    // Drawn for the screen, not enlarged from a small image: lines keep hard
    // edges one logical pixel wide, while curves and text have detail finer
    // than a logical pixel.
    void circuitPictureIsSharp() {
        if (Ratio() != 2)
            QSKIP("for two device pixels to a logical one");
        const QImage image = form_->grab().toImage();
        const QRect box = W("Picture1")->geometry();
        const QPoint inside = 2 * (box.topLeft() + QPoint(2, 2));
        for (int x = 40; x < 400; x += 40) {
            QCOMPARE(image.pixelColor(inside + QPoint(x, 0)), QColor(Qt::black));
            QCOMPARE(image.pixelColor(inside + QPoint(x, 1)), QColor(Qt::black));
            QCOMPARE(image.pixelColor(inside + QPoint(x, 2)), QColor(Qt::white));
        }
        int finer = 0;
        for (int y = inside.y(); y + 1 < 2 * box.bottom() - 4; y += 2)
            for (int x = inside.x(); x + 1 < 2 * box.right() - 4; x += 2) {
                const QRgb a = image.pixel(x, y);
                if (image.pixel(x + 1, y) != a || image.pixel(x, y + 1) != a ||
                    image.pixel(x + 1, y + 1) != a)
                    ++finer;
            }
        QVERIFY2(finer > 100, qPrintable(QString::number(finer)));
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

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const TestLanguage language(false);
    english = language.English();
    Form1Look test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_form1_look.moc"
