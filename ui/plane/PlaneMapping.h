#pragma once

namespace potmax {

// A user coordinate system on a drawing area of width x height pixels, set by
// the user coordinates of its top-left and bottom-right corners. With the
// corners (0, 100) and (100, 0), y grows upwards: the point (x, y) lies at
// column x * width / 100 and row (100 - y) * height / 100.
class PlaneMapping {
public:
    PlaneMapping() = default;
    PlaneMapping(double left, double top, double right, double bottom, double width,
                 double height) :
        left_(left),
        top_(top), right_(right), bottom_(bottom), width_(width), height_(height) {}

    // Continuous pixel coordinates of a user point, from the top-left corner.
    double Column(double x) const { return (x - left_) * width_ / (right_ - left_); }
    double Row(double y) const { return (y - top_) * height_ / (bottom_ - top_); }

    // The pixel (cell) holding a user point.
    int PixelColumn(double x) const;
    int PixelRow(double y) const;

    // The user point at continuous pixel coordinates.
    double X(double column) const { return left_ + column * (right_ - left_) / width_; }
    double Y(double row) const { return top_ + row * (bottom_ - top_) / height_; }

    // A length along the horizontal axis, in pixels: radii are given this way
    // so that circles stay round whatever the two scales.
    double HorizontalPixels(double length) const;

private:
    double left_ = 0.0;
    double top_ = 100.0;
    double right_ = 100.0;
    double bottom_ = 0.0;
    double width_ = 100.0;
    double height_ = 100.0;
};

} // namespace potmax
