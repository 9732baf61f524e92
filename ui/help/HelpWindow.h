#pragma once

#include <QString>
#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace potmax {

// The help window: the page compiled into the program in a browser that
// follows the page's own links, and the "Informazioni su potmax" box.
// There is one, opened from any window by F1 or the "?" button:
//
//   ShowHelp();              // the page from its top
//   ShowHelp("piano");       // the page at its section on the plane window
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the page at the anchor, or at its top when the anchor is empty.
    void ShowSection(const QString& anchor);

    QTextBrowser& Browser() { return *browser_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTextBrowser* browser_ = nullptr;
    QPushButton* about_ = nullptr;
};

// The address of the page inside the program, in the language of the windows.
QString HelpPageUrl();

// Opens the help window, or brings the open one to the front, at the anchor.
HelpWindow& ShowHelp(const QString& anchor = {});

// The "Informazioni su potmax" box, modal; returns once it is closed.
void ShowAbout(QWidget* parent);

} // namespace potmax
