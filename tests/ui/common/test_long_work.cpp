// Long work as the windows run it: every window goes on painting and none
// takes a click, a key, a shortcut or a close from the window system until
// the work has ended, and what was held back is not run afterwards; what the
// work throws comes out on the calling thread.
#define QTEST_QPA_MOUSE_HANDLING
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>

#include "ui/common/LongWork.h"

using namespace potmax;

namespace {

// Work that lasts until the test releases it, or cancels it (or a time no
// test comes near has passed).
struct HeldWork {
    std::atomic<bool> release{false};
    std::atomic<bool> cancel{false};

    void operator()() const {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!release && !cancel && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
};

// A window with an entry, a button and a shortcut, counting what reaches them.
class Window : public QWidget {
public:
    Window() {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(entry);
        layout->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this] { ++clicks; });
        auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), this);
        connect(shortcut, &QShortcut::activated, this, [this] { ++shortcuts; });
        resize(200, 120);
    }
    QLineEdit* entry = new QLineEdit(this);
    QPushButton* button = new QPushButton(QStringLiteral("B"), this);
    int clicks = 0;
    int shortcuts = 0;
    int paints = 0;
    // Set: what closing this window does to another, as the main window
    // closes the ones it opened.
    std::function<void()> onClose;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
    void closeEvent(QCloseEvent* event) override {
        if (onClose)
            onClose();
        QWidget::closeEvent(event);
    }
};

// Runs step at every turn of the event loop until it returns true.
void EachTurnUntil(QObject* context, std::function<bool()> step) {
    auto* timer = new QTimer(context);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, step] {
        if (step())
            timer->deleteLater();
    });
    timer->start(0);
}

// As the close button of the window's frame: the window's own handle gets
// the close, as from the window system, and passes it on to the widget.
void CloseFromTheWindowSystem(QWidget* w) {
    QCloseEvent close;
    QCoreApplication::sendEvent(w->windowHandle(), &close);
}

// Long work that no dialog interrupts within any test's time.
LongWork WithoutDialog(QWidget* owner, HeldWork& held) {
    LongWork job;
    job.owner = owner;
    job.cancel = [&held] { held.cancel = true; };
    job.progressAfterMs = 600000;
    return job;
}

} // namespace

class LongWorkTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        for (Window* w : {&first_, &second_}) {
            w->entry->clear();
            w->clicks = w->shortcuts = 0;
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
        }
        first_.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&first_));
        first_.entry->setFocus();
    }

    void noWindowTakesInputMeanwhile() {
        HeldWork held;
        bool tried = false;
        EachTurnUntil(this, [&] {
            if (!tried) {
                tried = true;
                first_.paints = second_.paints = 0;
                for (Window* w : {&first_, &second_}) {
                    QTest::keyClicks(w->entry, QStringLiteral("12"));
                    QTest::mouseClick(w->button, Qt::LeftButton);
                    w->update();
                }
                QTest::keyClick(first_.entry, Qt::Key_K, Qt::ControlModifier);
            }
            // Released once both windows have painted again.
            held.release = first_.paints > 0 && second_.paints > 0;
            return held.release.load();
        });
        WithoutDialog(&first_, held).Run(std::ref(held));
        QVERIFY(tried);
        QVERIFY2(held.release && !held.cancel, "the windows painted meanwhile");
        for (Window* w : {&first_, &second_}) {
            QCOMPARE(w->entry->text(), QString());
            QCOMPARE(w->clicks, 0);
        }
        QCOMPARE(first_.shortcuts, 0);
        QCOMPARE(QApplication::overrideCursor(), nullptr);

        // Nothing held back runs now; the windows take input again.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(first_.entry->text(), QString());
        QTest::keyClicks(first_.entry, QStringLiteral("34"));
        QTest::mouseClick(first_.button, Qt::LeftButton);
        QTest::keyClick(first_.entry, Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(first_.entry->text(), QStringLiteral("34"));
        QCOMPARE(first_.clicks, 1);
        QCOMPARE(first_.shortcuts, 1);
    }

    // A window the work belongs to, deleted when it closes, and one whose
    // closing deletes it: a close from the window system does nothing until
    // the work has ended, so nothing the work's caller still holds is
    // deleted under it; a close the program asks for goes through.
    void windowSystemClosesAreHeldBack() {
        QPointer<Window> owner = new Window;
        owner->setAttribute(Qt::WA_DeleteOnClose);
        owner->show();
        QVERIFY(QTest::qWaitForWindowExposed(owner.data()));
        first_.onClose = [&owner] { delete owner.data(); };
        HeldWork held;
        EachTurnUntil(this, [&] {
            CloseFromTheWindowSystem(owner.data());
            CloseFromTheWindowSystem(&first_);
            held.release = true;
            return true;
        });
        WithoutDialog(owner.data(), held).Run(std::ref(held));
        QVERIFY(held.release && !held.cancel);
        QVERIFY(owner);
        QVERIFY(owner->isVisible());
        QVERIFY(first_.isVisible());

        // Afterwards they close as asked.
        HeldWork second;
        EachTurnUntil(this, [&] {
            second_.close();
            second.release = true;
            return true;
        });
        WithoutDialog(&first_, second).Run(std::ref(second));
        QVERIFY(!second_.isVisible());
        CloseFromTheWindowSystem(&first_);
        QVERIFY(!first_.isVisible());
        QVERIFY(!owner);
        first_.onClose = {};
    }

    void whatTheWorkThrowsComesOut() {
        HeldWork held;
        const auto throwing = [] { throw std::runtime_error("no"); };
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, WithoutDialog(&first_, held).Run(throwing));
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QTest::keyClicks(first_.entry, QStringLiteral("5"));
        QCOMPARE(first_.entry->text(), QStringLiteral("5"));
    }

private:
    Window first_;
    Window second_;
};

QTEST_MAIN(LongWorkTest)
#include "test_long_work.moc"
