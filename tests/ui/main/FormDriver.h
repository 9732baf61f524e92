#pragma once

// Drives the main window the way a user does: typing into the entries,
// clicking the buttons, reading the boxes and the message boxes.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <memory>

#include "core/CircuitState.h"
#include "tests/support/WindowDriver.h"
#include "ui/main/Form1.h"

namespace potmax::testing {

// Replaces the entry's text by keystrokes, and makes sure it took.
inline void Type(QWidget& form, const char* entryName, const QString& text) {
    QLineEdit* entry = Child<QLineEdit>(form, entryName);
    TypeInto(entry, text);
    if (entry->text() != text)
        qFatal("typing into %s gave \"%s\"", entryName, qPrintable(entry->text()));
}

// "Text1=1,5" types 1,5 into Text1, for each edit in turn.
inline void Apply(QWidget& form, const QStringList& edits) {
    for (const QString& edit : edits) {
        const qsizetype at = edit.indexOf(QLatin1Char('='));
        Type(form, edit.left(at).toLatin1().constData(), edit.mid(at + 1));
    }
}

// Clicks the button and answers the messages it shows; returns their texts.
inline QStringList Click(QWidget& form, const char* buttonName) {
    return ClickCollectingMessages(Child<QPushButton>(form, buttonName));
}

inline QString Shown(QWidget& form, const char* labelName) {
    return Child<QLabel>(form, labelName)->text();
}

// The four result boxes as the user reads them: P, Pmax, RLott, XLott.
inline QStringList Results(QWidget& form) {
    return {Shown(form, "Label12"), Shown(form, "Label7"), Shown(form, "Label8"),
            Shown(form, "Label9")};
}

// Top-level windows other than the form that are on screen.
inline int OtherWindowsShown(const QWidget& form) {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &form && w->isVisible())
            ++count;
    return count;
}

// A fresh record and main window on screen, for each test function.
class MainWindowFixture {
protected:
    bool OpenMainWindow() {
        state_ = std::make_unique<CircuitState>();
        form_ = std::make_unique<Form1>(*state_);
        form_->show();
        return QTest::qWaitForWindowExposed(form_.get());
    }
    void CloseMainWindow() {
        form_.reset();
        state_.reset();
    }
    // The plane window too, which outlives a main window closed by the test.
    bool CloseWindows() {
        const bool planeClosed = ClosePlaneWindow();
        CloseMainWindow();
        return planeClosed;
    }
    // Clicks a button of the main window; the texts of the messages it showed.
    QStringList Press(const char* button) { return Click(*form_, button); }

    std::unique_ptr<CircuitState> state_;
    std::unique_ptr<Form1> form_;
};

// Runs the menu that the next context menu opens: picks the action with this
// caption and gives the captions it offered.
inline QStringList PickFromContextMenu(QWidget* target, QPoint at, const QString& caption) {
    QStringList offered;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction* chosen = nullptr;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator())
                continue;
            offered << a->text();
            if (a->text() == caption && a->isEnabled())
                chosen = a;
        }
        if (chosen)
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
        else
            menu->close();
    });
    QTest::mouseClick(target, Qt::RightButton, {}, at);
    if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }))
        qWarning("the context menu stayed open");
    return offered;
}

} // namespace potmax::testing
