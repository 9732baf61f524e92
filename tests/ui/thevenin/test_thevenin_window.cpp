// "Equivalente di Thevenin" driven as a teacher does: a network chosen from
// the keyboard, its entries typed with the comma or the point, Eth and Zth
// read as shown, the refusals told, "Usa questo generatore" handing its texts
// over, the schematic drawn in light and dark, and the window in English.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>
#include <optional>
#include <vector>

#include "input/NumberReading.h"
#include "tests/support/WindowDriver.h"
#include "ui/common/DisplaySettings.h"
#include "ui/common/FrequencyDigits.h"
#include "ui/common/Language.h"
#include "ui/thevenin/SchematicPainter.h"
#include "ui/thevenin/TheveninOwner.h"
#include "ui/thevenin/TheveninWindow.h"

using namespace potmax;
using namespace potmax::testing;

namespace {

// The pixels of colour in an image.
int PixelsOf(const QImage& image, QColor colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

// Entries by object name and what is typed into them; a "...Form" entry is
// the index chosen in that impedance's form.
using Typing = QList<QPair<QString, QString>>;

} // namespace

class TheveninWindowTest : public QObject {
    Q_OBJECT

    std::optional<TheveninOwner> owner_;
    std::vector<GeneratorTexts> used_;
    TheveninWindow* window_ = nullptr;

    void ChooseNetwork(int index) {
        auto* combo = Child<QComboBox>(window_, "Network");
        combo->setFocus();
        while (combo->currentIndex() != index)
            QTest::keyClick(combo, combo->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    }
    void ChooseForm(const char* impedance, int index) {
        auto* combo = Child<QComboBox>(window_, impedance);
        combo->setFocus();
        while (combo->currentIndex() != index)
            QTest::keyClick(combo, combo->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    }
    QString Text(const char* name) const { return Child<QLabel>(window_, name)->text(); }
    QPushButton* UseButton() const { return Child<QPushButton>(window_, "UseGenerator"); }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QSettings().clear();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    void init() {
        // The choices every window shares, as a new user has them.
        DisplaySettings::Shared().SetFrequency(50);
        DisplaySettings::Shared().SetDigits(4);
        used_.clear();
        owner_.emplace([this](const GeneratorTexts& t) { used_.push_back(t); });
        window_ = &owner_->Open();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
    }
    void cleanup() { owner_.reset(); }

    // The first network's example at once: 50 + j50 V behind 10 + j10 ohm.
    void startsWithTheExample() {
        QCOMPARE(window_->windowTitle(), QStringLiteral("Equivalente di Thevenin"));
        QCOMPARE(Text("Eth"), QStringLiteral("Eth = 50 + j50 V = 70,71 V ∠ 45°"));
        QCOMPARE(Text("Zth"), QStringLiteral("Zth = 10 + j10 Ω"));
        const QString steps = Child<QPlainTextEdit>(window_, "Steps")->toPlainText();
        QVERIFY2(steps.contains(QStringLiteral("il partitore")), qPrintable(steps));
        QVERIFY(steps.contains(QStringLiteral("Z1 · Z2 / (Z1 + Z2) = (20 + j0) · (0 + j20) / "
                                              "(20 + j20) = 10 + j10 Ω")));
        QVERIFY(steps.contains(QStringLiteral("E = |Eth| = 70,71 V, Re = Re(Zth) = 10 Ω, "
                                              "Xe = Im(Zth) = 10 Ω")));
        QVERIFY(UseButton()->isEnabled());
        QVERIFY(!Child<QLineEdit>(window_, "E2")->isVisible());
        QVERIFY(!Child<QWidget>(window_, "Z3")->isVisible());
        // What is read is also spoken.
        QCOMPARE(Child<QLabel>(window_, "Eth")->accessibleDescription(), Text("Eth"));
        QCOMPARE(Child<QPlainTextEdit>(window_, "Steps")->accessibleDescription(), steps);
        for (QWidget* w : window_->findChildren<QWidget*>())
            if ((qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                 qobject_cast<QPushButton*>(w)) &&
                w->isVisible())
                QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
    }

    // A table of networks typed as a teacher would, against the hand's figures.
    void typedNetworks_data() {
        QTest::addColumn<int>("network");
        QTest::addColumn<Typing>("typed");
        QTest::addColumn<QString>("eth");
        QTest::addColumn<QString>("zth");
        QTest::newRow("divider, resistive")
            << 0 << Typing{{"R1", "30"}, {"X1", "0"}, {"R2", "60"}, {"X2", "0"}}
            << QStringLiteral("Eth = 66,67 + j0 V = 66,67 V ∠ 0°")
            << QStringLiteral("Zth = 20 + j0 Ω");
        QTest::newRow("divider and Z3, inductive")
            << 1 << Typing{{"R3", "0"}, {"X3", "5"}}
            << QStringLiteral("Eth = 50 + j50 V = 70,71 V ∠ 45°")
            << QStringLiteral("Zth = 10 + j15 Ω");
        // omega = 1000 rad/s and C = 100 µF: Z2 = -j10; E2 = j50.
        QTest::newRow("two sources, capacitive")
            << 2
            << Typing{{"Frequency", "159,1549430918953"},
                      {"E2", "50"},
                      {"E2Angle", "90"},
                      {"R1", "10"},
                      {"X1", "0"},
                      {"Z2Form", "1"},
                      {"R2", "0"},
                      {"L2", "0"},
                      {"C2", "100"}}
            << QStringLiteral("Eth = 25 − j25 V = 35,36 V ∠ −45°")
            << QStringLiteral("Zth = 5 − j5 Ω");
        // The point as well as the comma, and an inductor in mH at 50 Hz:
        // Z2 = j(100 pi * 63.662e-3) = j20.0000.
        QTest::newRow("divider, inductor in mH")
            << 0 << Typing{{"Z2Form", "1"}, {"R2", "0"}, {"L2", "63.66198"}, {"C2", ""}}
            << QStringLiteral("Eth = 50 + j50 V = 70,71 V ∠ 45°")
            << QStringLiteral("Zth = 10 + j10 Ω");
    }
    void typedNetworks() {
        QFETCH(int, network);
        QFETCH(Typing, typed);
        QFETCH(QString, eth);
        QFETCH(QString, zth);
        ChooseNetwork(network);
        for (const auto& [name, text] : typed) {
            if (name.endsWith(QStringLiteral("Form")))
                ChooseForm(qPrintable(name), text.toInt());
            else
                TypeInto(Child<QLineEdit>(window_, qPrintable(name)), text);
            if (name == QStringLiteral("Frequency")) // taken on Return, as in every window
                QTest::keyClick(Child<QLineEdit>(window_, "Frequency"), Qt::Key_Return);
        }
        QCOMPARE(Text("Eth"), eth);
        QCOMPARE(Text("Zth"), zth);
        QVERIFY(!Child<QLabel>(window_, "Message")->isVisible());
        // "Usa questo generatore": the equivalent's own doubles, as texts.
        QTest::mouseClick(UseButton(), Qt::LeftButton);
        QCOMPARE(used_.size(), std::size_t(1));
        const thevenin::Equivalent& shown = *window_->Shown();
        QCOMPARE(ReadNumber(used_[0].E), shown.EthMagnitude);
        QCOMPARE(ReadNumber(used_[0].Re), shown.Zth.real);
        QCOMPARE(ReadNumber(used_[0].Xe), shown.Zth.imag);
    }

    void usesTheExampleAsTexts() {
        QTest::mouseClick(UseButton(), Qt::LeftButton);
        QCOMPARE(used_.size(), std::size_t(1));
        QCOMPARE(used_[0], (GeneratorTexts{"70.71067811865476", "10", "10"}));
        // The window stays as it was.
        QVERIFY(window_->isVisible());
    }

    // Refusals and unreadable entries: the message in place of the figures,
    // nothing to hand over; the figures come back with the right entry.
    void refusals_data() {
        QTest::addColumn<int>("network");
        QTest::addColumn<Typing>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("zero shunt")
            << 0 << Typing{{"R2", "0"}, {"X2", "0"}}
            << QStringLiteral("Z2 = 0 cortocircuita la sorgente: la tensione a vuoto Eth è 0 e "
                              "al carico non arriva potenza.");
        QTest::newRow("series resonance")
            << 0 << Typing{{"R1", "0"}, {"X1", "-20"}}
            << QStringLiteral("Z1 + Z2 = 0: la maglia di Z1 e Z2 ha impedenza nulla (una "
                              "risonanza serie), la sua corrente non è definita e non c'è un "
                              "equivalente di Thevenin.");
        QTest::newRow("two ideal sources")
            << 2 << Typing{{"R1", "0"}, {"X1", "0"}, {"R2", "0"}, {"X2", "0"}}
            << QStringLiteral("Z1 = Z2 = 0: due generatori ideali in parallelo impongono due "
                              "tensioni allo stesso nodo; il circuito non ha soluzione.");
        QTest::newRow("letter in X2")
            << 0 << Typing{{"X2", "2O"}}
            << QStringLiteral("X2: scrivi un numero, con la virgola o il punto (per esempio 4,7 "
                              "o 4.7e-3).");
        QTest::newRow("zero capacitance")
            << 1 << Typing{{"Z3Form", "1"}, {"R3", "5"}, {"L3", "0"}, {"C3", "0"}}
            << QStringLiteral("Z3: C = 0 è un ramo aperto, non un condensatore. Lascia vuota la "
                              "casella C se nel ramo non c'è un condensatore.");
    }
    void refusals() {
        QFETCH(int, network);
        QFETCH(Typing, typed);
        QFETCH(QString, message);
        ChooseNetwork(network);
        for (const auto& [name, text] : typed) {
            if (name.endsWith(QStringLiteral("Form")))
                ChooseForm(qPrintable(name), text.toInt());
            else
                TypeInto(Child<QLineEdit>(window_, qPrintable(name)), text);
        }
        auto* shown = Child<QLabel>(window_, "Message");
        QVERIFY(shown->isVisible());
        QCOMPARE(shown->text(), message);
        QCOMPARE(shown->accessibleDescription(), message);
        QCOMPARE(Text("Eth"), QStringLiteral("Eth = —"));
        QCOMPARE(Text("Zth"), QStringLiteral("Zth = —"));
        QVERIFY(Child<QPlainTextEdit>(window_, "Steps")->toPlainText().isEmpty());
        QVERIFY(!UseButton()->isEnabled());
        QVERIFY(!window_->Shown());
        // Nothing is handed over, even by a click on the disabled button.
        QTest::mouseClick(UseButton(), Qt::LeftButton);
        QVERIFY(used_.empty());
    }

    // The frequency is the one the windows share: a refused one leaves the
    // last, and the equivalent at it; a new one reaches the steps at once.
    void sharedFrequency() {
        ChooseForm("Z2Form", 1);
        TypeInto(Child<QLineEdit>(window_, "R2"), QStringLiteral("0"));
        TypeInto(Child<QLineEdit>(window_, "L2"), QStringLiteral("63,66198"));
        QCOMPARE(Text("Zth"), QStringLiteral("Zth = 10 + j10 Ω"));
        auto* f = Child<QLineEdit>(window_, "Frequency");
        TypeInto(f, QStringLiteral("0"));
        QTest::keyClick(f, Qt::Key_Return);
        QCOMPARE(Child<QLabel>(window_, "FrequencyMessage")->text(), FrequencyRefusedText(50));
        QCOMPARE(DisplaySettings::Shared().Frequency(), 50.0);
        QCOMPARE(Text("Zth"), QStringLiteral("Zth = 10 + j10 Ω"));
        TypeInto(f, QStringLiteral("100"));
        QTest::keyClick(f, Qt::Key_Return);
        // j40 ohm at 100 Hz: 20 j40 / (20 + j40) = 16 + j8.
        QCOMPARE(Text("Zth"), QStringLiteral("Zth = 16 + j8 Ω"));
        QVERIFY(Child<QPlainTextEdit>(window_, "Steps")
                    ->toPlainText()
                    .contains(QStringLiteral("ω = 2π·f = 2π · 100 = 628,3 rad/s.")));
        // The digits too.
        DisplaySettings::Shared().SetDigits(6);
        QCOMPARE(Text("Eth"), QStringLiteral("Eth = 80 + j40 V = 89,4427 V ∠ 26,5651°"));
    }

    void messageGoesWithTheFault() {
        TypeInto(Child<QLineEdit>(window_, "X2"), QStringLiteral("0"));
        QVERIFY(Child<QLabel>(window_, "Message")->isVisible());
        TypeInto(Child<QLineEdit>(window_, "X2"), QStringLiteral("20"));
        QVERIFY(!Child<QLabel>(window_, "Message")->isVisible());
        QCOMPARE(Text("Zth"), QStringLiteral("Zth = 10 + j10 Ω"));
        QVERIFY(UseButton()->isEnabled());
    }

    // Each network has its own schematic, drawn in the palette's colours.
    void schematicFollowsTheNetwork() {
        auto* view = Child<SchematicView>(window_, "Schematic");
        QVERIFY(!view->accessibleDescription().isEmpty());
        QList<QImage> pictures;
        QStringList descriptions;
        for (int n = 0; n < 3; ++n) {
            ChooseNetwork(n);
            pictures << view->grab().toImage();
            descriptions << view->accessibleDescription();
        }
        QVERIFY(pictures[0] != pictures[1]);
        QVERIFY(pictures[1] != pictures[2]);
        QCOMPARE(QSet<QString>(descriptions.begin(), descriptions.end()).size(), 3);
        const QColor green(0, 128, 0);
        QVERIFY(PixelsOf(pictures[0], green) > 200);
        QVERIFY(descriptions[2].contains(QStringLiteral("E2")));
        QVERIFY(Child<QLineEdit>(window_, "E2")->isVisible());
        QCOMPARE(Child<QLabel>(window_, "Eth")->text(),
                 QStringLiteral("Eth = 75 + j25 V = 79,06 V ∠ 18,43°"));

        // Dark: a dark ground, a lighter green.
        QPalette dark = window_->palette();
        dark.setColor(QPalette::Base, QColor(30, 30, 30));
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        window_->setPalette(dark);
        const QImage night = view->grab().toImage();
        QVERIFY(PixelsOf(night, QColor(30, 30, 30)) > night.width() * night.height() / 2);
        QVERIFY(PixelsOf(night, QColor(90, 200, 90)) > 200);
        QCOMPARE(PixelsOf(night, green), 0);
    }

    // On any painter: an image of any size gets the same drawing, scaled.
    void schematicOnAnyPainter() {
        for (const QSize size : {QSize(420, 230), QSize(1260, 690), QSize(300, 500)}) {
            QImage image(size, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter p(&image);
            PaintSchematic(p, QRectF(image.rect()), thevenin::Network::TwoSources,
                           SchematicColours{});
            p.end();
            QVERIFY(PixelsOf(image, QColor(0, 128, 0)) > 100);
        }
    }

    void escapeCloses() {
        QTest::keyClick(Child<QLineEdit>(window_, "E1"), Qt::Key_Escape);
        QTRY_VERIFY(!owner_->Window());
        // Opened afresh on the next use.
        window_ = &owner_->Open();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
        QCOMPARE(Text("Zth"), QStringLiteral("Zth = 10 + j10 Ω"));
    }

    // English, for a teacher who asks for it.
    void inEnglish() {
        owner_.reset();
        Translations english(Language::English);
        QVERIFY(english.ProgramLoaded());
        english.Install();
        owner_.emplace([this](const GeneratorTexts& t) { used_.push_back(t); });
        window_ = &owner_->Open();
        QCOMPARE(window_->windowTitle(), QStringLiteral("Thevenin equivalent"));
        QCOMPARE(UseButton()->text(), QStringLiteral("&Use this generator"));
        const QString steps = Child<QPlainTextEdit>(window_, "Steps")->toPlainText();
        QVERIFY2(steps.contains(QStringLiteral("the divider")), qPrintable(steps));
        TypeInto(Child<QLineEdit>(window_, "X2"), QStringLiteral("0"));
        TypeInto(Child<QLineEdit>(window_, "R2"), QStringLiteral("0"));
        QVERIFY2(Text("Message").startsWith(QStringLiteral("Z2 = 0 short-circuits the source")),
                 qPrintable(Text("Message")));
        owner_.reset();
    }
};

QTEST_MAIN(TheveninWindowTest)
#include "test_thevenin_window.moc"
