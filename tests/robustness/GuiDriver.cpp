#include "GuiDriver.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <algorithm>

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace potmax::robustness {

void TypeInto(QLineEdit* entry, const QString& text) {
    entry->setFocus();
    QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(entry, Qt::Key_Backspace);
    const bool control = std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x20; });
    if (text.size() > 200 || control) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
        return;
    }
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(entry, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, entry, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

QStringList ClickCollectingMessages(QPushButton* button) {
    QStringList seen;
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&seen] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box && box->objectName() == QLatin1String("PotmaxMessage")) {
            seen << box->text();
            if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
                QTest::mouseClick(ok, Qt::LeftButton);
                return;
            }
        } else {
            seen << QStringLiteral("<%1 %2>")
                        .arg(QLatin1String(modal->metaObject()->className()), modal->objectName());
        }
        modal->close();
    });
    closer.start();
    QTest::mouseClick(button, Qt::LeftButton);
    closer.stop();
    return seen;
}

QWidget* PlaneWindowOrNull() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form2") && w->isVisible())
            return w;
    return nullptr;
}

bool ClosePlaneWindow() {
    QPointer<QWidget> form2 = PlaneWindowOrNull();
    if (!form2)
        return true;
    form2->close();
    return QTest::qWaitFor([&form2] { return form2.isNull(); });
}

bool ShowsBadNumber(const QString& text) {
    // A zero with a minus sign is no number a user expects either.
    static const QRegularExpression bad(QStringLiteral("\\b(nan|inf)\\b|\u221e|-0(,0+|\\.0+)?(?![\\d,.])"),
                                        QRegularExpression::CaseInsensitiveOption);
    return text.trimmed().isEmpty() || bad.match(text).hasMatch();
}

long ProcStatusKb(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

std::size_t HeapBytesInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
#endif
}

} // namespace potmax::robustness
