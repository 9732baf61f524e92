#pragma once

#include <QPushButton>

namespace potmax {

// A push button whose caption wraps onto more lines when it does not fit.
// Enter and Return press it while it has the focus, as Space does; it is
// never the window's default button.
class WrapButton : public QPushButton {
    Q_OBJECT
public:
    explicit WrapButton(const QString& caption, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace potmax
