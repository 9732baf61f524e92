#pragma once

#include <QFrame>
#include <QImage>

namespace potmax {

// The picture box of the main window: a sunken 3-D border around the circuit
// picture, which starts at the top-left of the inside and is cut off by the
// border. It takes the keyboard focus like any picture box and then shows a
// frame in the selection colour inside the border.
class CircuitPicture : public QFrame {
    Q_OBJECT
public:
    explicit CircuitPicture(QWidget* parent = nullptr);

    // The focus frame: its distance from the inside edge and its width, in pixels.
    static constexpr int kFocusFrameInset = 3;
    static constexpr int kFocusFrameWidth = 2;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QImage image_;
};

} // namespace potmax
