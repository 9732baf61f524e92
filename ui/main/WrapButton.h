#pragma once

#include <QPushButton>

namespace potmax {

// A push button whose caption wraps onto more lines when it does not fit.
class WrapButton : public QPushButton {
    Q_OBJECT
public:
    explicit WrapButton(const QString& caption, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace potmax
