/*
 * Shows the guide in a single window and, on request, the modal box about the program. ShowHelp is
 * the way in: it creates the window when g_help is empty, otherwise reuses it, and in both cases
 * moves to the section and brings the window forward. Closing that window deletes it, which
 * empties g_help, so the next call starts afresh.
 */
#include "ui/help/HelpWindow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/common/AppIcon.h"
#include "ui/common/Language.h"
#include "ui/common/WindowGeometry.h"
#include "ui/help/AboutText.h"

namespace potmax {

namespace {

// Becomes null by itself when the window is deleted; a plain pointer would dangle after the first
// close.
QPointer<HelpWindow> g_help;

} // namespace

// Asked again at each ShowSection, so an open window changes to the page of the current language
// the next time help is called. Any language but English gets the Italian page.
QString HelpPageUrl() {
    return CurrentLanguage() == Language::English ? QStringLiteral("qrc:/potmax/help/guide_en.html")
                                                  : QStringLiteral("qrc:/potmax/help/guida.html");
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Guida"));
    setWindowIcon(AppIcon());
    // The main window alone keeps the program running.
    setAttribute(Qt::WA_QuitOnClose, false);

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setAccessibleName(tr("Guida di potmax"));
    browser_->setOpenExternalLinks(false);
    browser_->setSource(QUrl(HelpPageUrl()));

    about_ = new QPushButton(tr("Informazioni su potmax"), this);
    about_->setObjectName(QStringLiteral("AboutButton"));
    auto* close = new QPushButton(tr("Chiudi"), this);
    close->setObjectName(QStringLiteral("CloseButton"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(about_);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_, 1);
    layout->addLayout(buttons);

    connect(about_, &QPushButton::clicked, this, [this] { ShowAbout(this); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    resize(760, 680);
}

void HelpWindow::ShowSection(const QString& anchor) {
    QUrl url(HelpPageUrl());
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    browser_->setSource(url);
    // The text cursor may be further down in a page already open; this takes it back to the
    // beginning.
    if (anchor.isEmpty())
        browser_->moveCursor(QTextCursor::Start);
}

// A plain QWidget does not close on Esc as a dialog does. Esc with a modifier, like any other key,
// goes on to the base class.
void HelpWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

HelpWindow& ShowHelp(const QString& anchor) {
    if (!g_help) {
        g_help = new HelpWindow;
        // The window has no parent to delete it, so closing must. The reference ShowHelp returns
        // is good only until then.
        g_help->setAttribute(Qt::WA_DeleteOnClose);
        // On the screen of the window that asked for it.
        PlaceNewWindow(*g_help);
        // A help window still open when the program ends goes with it.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, g_help.data(),
                         &QObject::deleteLater);
    }
    // Needed for a new window too: its constructor loaded the page without an anchor.
    g_help->ShowSection(anchor);
    g_help->show();
    g_help->raise();
    g_help->activateWindow();
    return *g_help;
}

void ShowAbout(QWidget* parent) {
    QMessageBox box(parent);
    box.setObjectName(QStringLiteral("AboutBox"));
    box.setWindowTitle(HelpWindow::tr("Informazioni su potmax"));
    box.setIconPixmap(AppIcon().pixmap(32, 32));
    box.setTextFormat(Qt::RichText);
    box.setText(AboutText());
    box.setStandardButtons(QMessageBox::Ok);
    QPushButton* aboutQt = box.addButton(
        QCoreApplication::translate("AboutBox", "Informazioni su Qt"), QMessageBox::ActionRole);
    aboutQt->setObjectName(QStringLiteral("AboutQtButton"));
    // Enter and Esc both mean Ok. With two buttons and none in a rejecting role, Esc would
    // otherwise have no button to press.
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    bool wantsQt = false;
    QObject::connect(aboutQt, &QPushButton::clicked, &box, [&wantsQt] { wantsQt = true; });
    // Any button closes a message box: after Qt's own box this one comes back.
    for (;;) {
        // Cleared on each turn: left true after one visit to Qt's box, it would make Ok open that
        // box again.
        wantsQt = false;
        box.exec();
        if (!wantsQt)
            return;
        QMessageBox::aboutQt(parent, QCoreApplication::translate("AboutBox", "Informazioni su Qt"));
    }
}

} // namespace potmax
