// The help: F1 in both windows and the "?" button open it, its page tells
// the formulas and the program's own messages, every link leads somewhere,
// and "Informazioni su potmax" names the version, licence and libraries.
// Longer than most: it follows every link and every message of the page.
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "commands/CommandFront.h"
#include "core/CircuitState.h"
#include "input/EntryMessages.h"
#include "tests/support/WindowDriver.h"
#include "ui/export/ExportCommands.h"
#include "ui/help/HelpWindow.h"
#include "ui/main/FailureMessage.h"
#include "ui/main/Form1.h"
#include "ui/map/ConstraintTexts.h"
#include "ui/map/MapTexts.h"
#include "ui/map/PowerMapWindow.h"
#include "ui/plane/PlaneWindow.h"

using namespace potmax;
using potmax::testing::Child;

namespace {

QList<QWidget*> HelpWindows() {
    QList<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("HelpWindow") && w->isVisible())
            found << w;
    return found;
}

QWidget* TopLevel(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return w;
    return nullptr;
}

QTextBrowser* Browser() {
    const QList<QWidget*> windows = HelpWindows();
    return windows.size() == 1 ? Child<QTextBrowser>(windows.first(), "HelpBrowser") : nullptr;
}

// What a reader reads, with every run of blanks as one blank.
QString PageText(const QTextBrowser& browser) {
    QString text = browser.document()->toPlainText();
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    return text.simplified();
}

QString Squeezed(QString text) {
    text.remove(QLatin1Char(' '));
    return text;
}

struct Link {
    QString href;
    int position; // inside the link's text
};

QList<Link> Links(const QTextDocument& page) {
    QList<Link> links;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString href = fragment.charFormat().anchorHref();
            if (fragment.isValid() && !href.isEmpty())
                links << Link{href, fragment.position() + fragment.length() / 2};
        }
    return links;
}

QStringList AnchorNames(const QTextDocument& page) {
    QStringList names;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            names << it.fragment().charFormat().anchorNames();
    return names;
}

// The modal box that opens while `act` runs: its title and text; closed at once.
struct SeenBox {
    QString title;
    QString text;
};

template <typename Act>
SeenBox SeeModalBox(Act act) {
    SeenBox seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen = {box->windowTitle(), box->text()};
            box->accept();
        }
    });
    poll.start(20);
    act();
    return seen;
}

} // namespace

class TestHelpWindow : public QObject {
    Q_OBJECT
private slots:
    void init() {
        QLocale::setDefault(QLocale::c());
        state_ = std::make_unique<CircuitState>();
        form1_ = std::make_unique<Form1>(*state_);
        form1_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form1_.get()));
    }

    void cleanup() {
        for (QWidget* help : HelpWindows())
            help->close();
        QTRY_VERIFY(HelpWindows().isEmpty());
        QVERIFY(potmax::testing::ClosePlaneWindow());
        if (QPointer<QWidget> map = TopLevel("PowerMap")) {
            map->close();
            QTRY_VERIFY(map.isNull());
        }
        form1_.reset();
        state_.reset();
    }

    void opens_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("heading"); // what shows at the top of the page
        const QString top = QStringLiteral("Potenza massima al carico");
        QTest::newRow("F1 in the main window") << "F1 Form1"
                                               << "" << top;
        QTest::newRow("the ? button") << "button"
                                      << "" << top;
        QTest::newRow("F1 in the plane window") << "F1 Form2"
                                                << "piano"
                                                << "Come leggere il piano delle potenze";
        QTest::newRow("F1 in the map window") << "F1 PowerMap"
                                              << "mappa"
                                              << "La mappa della potenza";
    }

    void opens() {
        QFETCH(QString, way);
        QFETCH(QString, section);
        QFETCH(QString, heading);
        QVERIFY(HelpWindows().isEmpty());
        if (way == QLatin1String("button")) {
            QTest::mouseClick(Child<QPushButton>(*form1_, "HelpButton"), Qt::LeftButton);
        } else {
            QWidget* window = form1_.get();
            if (way == QLatin1String("F1 Form2")) {
                QCOMPARE(potmax::testing::ClickCollectingMessages(
                             Child<QPushButton>(*form1_, "Command3")),
                         QStringList());
                window = potmax::testing::PlaneWindowOrNull();
            } else if (way == QLatin1String("F1 PowerMap")) {
                QTest::mouseClick(Child<QPushButton>(*form1_, "MapButton"), Qt::LeftButton);
                window = TopLevel("PowerMap");
            }
            QVERIFY(window);
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
            QTest::keyClick(window, Qt::Key_F1);
        }
        QTRY_COMPARE(HelpWindows().size(), 1);
        QWidget& help = *HelpWindows().first();
        QCOMPARE(help.windowTitle(), QStringLiteral("Guida"));
        QTextBrowser& browser = *Browser();
        QCOMPARE(browser.source().path(), QStringLiteral("/potmax/help/guida.html"));
        QCOMPARE(browser.source().fragment(), section);
        QVERIFY(PageText(browser).startsWith(QLatin1String("Potenza massima al carico")));
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        QTRY_COMPARE(browser.cursorForPosition(QPoint(2, 2)).block().text().trimmed(), heading);
    }

    // F1 again, from any window, brings the same window back.
    void oneWindow() {
        form1_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form1_.get()));
        QTest::keyClick(form1_.get(), Qt::Key_F1);
        QTRY_COMPARE(HelpWindows().size(), 1);
        QPointer<QWidget> first = HelpWindows().first();
        QTest::mouseClick(Child<QPushButton>(*form1_, "HelpButton"), Qt::LeftButton);
        form1_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form1_.get()));
        QTest::keyClick(form1_.get(), Qt::Key_F1);
        QTest::qWait(50);
        QCOMPARE(HelpWindows().size(), 1);
        QCOMPARE(HelpWindows().first(), first.data());
    }

    // Esc closes it, and it can be opened again.
    void escapeCloses() {
        QTest::mouseClick(Child<QPushButton>(*form1_, "HelpButton"), Qt::LeftButton);
        QTRY_COMPARE(HelpWindows().size(), 1);
        QWidget* help = HelpWindows().first();
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTest::keyClick(Browser(), Qt::Key_Escape);
        QTRY_VERIFY(HelpWindows().isEmpty());
        QTest::mouseClick(Child<QPushButton>(*form1_, "HelpButton"), Qt::LeftButton);
        QTRY_COMPARE(HelpWindows().size(), 1);
    }

    // The button sits in free space right of Command1 and is named for a screen reader.
    void buttonPlace() {
        const auto* button = Child<QPushButton>(*form1_, "HelpButton");
        QCOMPARE(button->text(), QStringLiteral("?"));
        QCOMPARE(button->accessibleName(), QStringLiteral("Guida"));
        QCOMPARE(button->geometry(), QRect(592, 24, 28, 28));
        QVERIFY(form1_->rect().contains(button->geometry()));
        for (const QObject* child : form1_->children()) {
            const auto* widget = qobject_cast<const QWidget*>(child);
            if (widget && widget != button && widget->isVisible())
                QVERIFY2(!widget->geometry().intersects(button->geometry()),
                         qPrintable(widget->objectName()));
        }
    }

    void pageTellsTheFormulas() {
        QTest::mouseClick(Child<QPushButton>(*form1_, "HelpButton"), Qt::LeftButton);
        QTRY_VERIFY(Browser());
        const QString text = Squeezed(PageText(*Browser()));
        for (const char* formula :
             {"P=RL·I²=E²·RL/((Re+RL)²+(Xe+XL)²)", "XL=−Xe", "RL=Re", "Pmax=E²/(4·Re)",
              "η=RL/(Re+RL)", "η=50%", "RL=√(Re²+(Xe+XL)²)", "P=E²/(2·(Re+|Ze|))", "|ZL|=|Ze|",
              "P=E²·cosθ/(2·(|Ze|+Re·cosθ+Xe·senθ))", "RL=9·Re", "Nda100a300", "k>1", "k·Re/N",
              "2·k·Xe/N"})
            QVERIFY2(text.contains(Squeezed(QString::fromUtf8(formula))), formula);
    }

    void everyLinkLeadsSomewhere() {
        QTest::mouseClick(Child<QPushButton>(*form1_, "HelpButton"), Qt::LeftButton);
        QTRY_VERIFY(Browser());
        QTextBrowser& browser = *Browser();
        QVERIFY(QTest::qWaitForWindowExposed(HelpWindows().first()));
        const QList<Link> links = Links(*browser.document());
        const QStringList names = AnchorNames(*browser.document());
        QVERIFY2(links.size() >= 10, "the page has an index");
        for (const Link& link : links) {
            const QUrl url(link.href);
            QVERIFY2(url.isRelative() && url.path().isEmpty(), qPrintable(link.href));
            QVERIFY2(names.contains(url.fragment()), qPrintable(link.href));

            // A click on the link shows its place.
            QTextCursor cursor(browser.document());
            cursor.setPosition(link.position);
            browser.setTextCursor(cursor);
            browser.ensureCursorVisible();
            const QPoint at = browser.cursorRect(cursor).center();
            QTest::mouseClick(browser.viewport(), Qt::LeftButton, {}, at);
            QTRY_COMPARE(browser.source().fragment(), url.fragment());
        }
    }

    // The page quotes the messages as the program shows them.
    void pageTellsTheMessages() {
        QTest::mouseClick(Child<QPushButton>(*form1_, "HelpButton"), Qt::LeftButton);
        QTRY_VERIFY(Browser());
        const QString text = PageText(*Browser());
        QStringList messages;
        QString hint;
        for (Entry entry :
             {Entry::E, Entry::Re, Entry::Xe, Entry::RL, Entry::XL, Entry::N, Entry::k}) {
            const EntryMessages m = MessagesFor(entry);
            messages << QString::fromUtf8(m.forgot.data(), qsizetype(m.forgot.size()));
            const QString error =
                QString::fromUtf8(m.inputError.data(), qsizetype(m.inputError.size()));
            const qsizetype cut = error.indexOf(QLatin1String(". Puoi"));
            QVERIFY(cut > 0);
            messages << error.left(cut);
            hint = error.mid(cut + 2);
        }
        messages << hint;
        for (std::string_view k : {kCommand2KMessage, kCommand3KMessage, kLiveKMessage})
            messages << QString::fromUtf8(k.data(), qsizetype(k.size()));
        for (Computation computation : {Computation::LoadPower, Computation::Grid})
            for (ComputeStatus status : {ComputeStatus::ZeroImpedance, ComputeStatus::NotFinite,
                                         ComputeStatus::InvalidSampleCount}) {
                messages << FailureMessage(computation, status, 300);
            }
        // The sample count is the user's own: the page puts "…" in its place.
        const QString memory = FailureMessage(Computation::Grid, ComputeStatus::OutOfMemory, 12345);
        QVERIFY(memory.contains(QLatin1String("12345")));
        messages << memory.section(QStringLiteral("12345"), 0, 0)
                 << memory.section(QStringLiteral("12345"), 1);
        messages << NoMaximumSentence() << PowerMapWindow::kPowersOutOfScale
                 << QString::fromUtf8(kPlaneMemoryMessage) << NoGridMessage();
        for (map::NoOptimum reason : {map::NoOptimum::ReNotPositive, map::NoOptimum::ZeroLoad,
                                      map::NoOptimum::NoActivePower, map::NoOptimum::TooLarge})
            messages << NoOptimumText(reason);
        for (const QString& message : messages)
            QVERIFY2(text.contains(message.simplified()), qPrintable(message));
    }

    void about() {
        QTest::mouseClick(Child<QPushButton>(*form1_, "HelpButton"), Qt::LeftButton);
        QTRY_COMPARE(HelpWindows().size(), 1);
        auto* button = Child<QPushButton>(HelpWindows().first(), "AboutButton");
        QCOMPARE(button->text(), QStringLiteral("Informazioni su potmax"));
        const SeenBox box = SeeModalBox([button] { QTest::mouseClick(button, Qt::LeftButton); });
        QCOMPARE(box.title, QStringLiteral("Informazioni su potmax"));
        QTextDocument shown;
        shown.setHtml(box.text);
        const QString text = shown.toPlainText();
        for (const QString& part :
             {QStringLiteral("potmax " POTMAX_VERSION), QStringLiteral("GPL-3.0-or-later"),
              QStringLiteral("Qt %1").arg(QLatin1String(qVersion()))})
            QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral(" in: ") + text));
        QVERIFY(!QApplication::activeModalWidget());
    }

private:
    std::unique_ptr<CircuitState> state_;
    std::unique_ptr<Form1> form1_;
};

QTEST_MAIN(TestHelpWindow)
#include "test_help_window.moc"
