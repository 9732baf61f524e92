#pragma once

#include <QFrame>
#include <QImage>

namespace potmax {

// The picture box of the main window: a sunken 3-D border around the circuit
// picture, which starts at the top-left of the inside and is cut off by the
// border. It takes the keyboard focus like any picture box.
class CircuitPicture : public QFrame {
    Q_OBJECT
public:
    explicit CircuitPicture(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

} // namespace potmax
