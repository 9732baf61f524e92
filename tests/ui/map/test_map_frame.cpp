// The frames of the power map reuse their images once no one holds them:
// a frame still shown keeps its pixels, and every frame has the pixels of
// one computed afresh.
#include <QtTest>

#include "core/map/MapFigures.h"
#include "core/optimum/Optimum.h"
#include "ui/map/MapFrame.h"

using namespace potmax;

namespace {

const Generator kDefaults{100, 50, 20};
const Generator kOther{230, 8, -3};
const map::MapArea kArea{0, 500, -200, 200};

// The same loads coloured without reuse, on the frame's own scale.
QImage Fresh(const Generator& c, QSize pixels, const MapFrame& frame) {
    return RenderMapImage(c, kArea, pixels, frame.top > 0.0 ? frame.top : 1.0);
}

} // namespace

class MapFrameImages : public QObject {
    Q_OBJECT

private slots:
    void heldFramesKeepTheirPixels() {
        const QSize size(211, 163), other(97, 131);
        const MapFrame first = RenderMapFrame(kDefaults, kArea, size, 50.0);
        const QImage firstCopy = first.image.copy();
        // More frames than the images kept, of both sizes, while the first is held.
        for (int n = 0; n < 5; ++n) {
            const Generator& c = n % 2 == 0 ? kOther : kDefaults;
            const QSize s = n == 2 ? other : size;
            const MapFrame next = RenderMapFrame(c, kArea, s, optimum::TheoreticalMaximum(c));
            QCOMPARE(next.image, Fresh(c, s, next));
            QVERIFY(next.image.constBits() != first.image.constBits());
        }
        QCOMPARE(first.image, firstCopy);
    }

    void aReleasedImageIsReusedWithTheNewPixels() {
        const QSize size(300, 200);
        MapFrame shown = RenderMapFrame(kDefaults, kArea, size, 50.0);
        const uchar* const firstBits = shown.image.constBits();
        // The window takes the next frame, then the one after: the first
        // image, let go, takes the third frame's pixels, and the second the
        // fourth's, while the third is still shown.
        shown = RenderMapFrame(kOther, kArea, size, std::nullopt);
        const uchar* const secondBits = shown.image.constBits();
        QVERIFY(secondBits != firstBits);
        shown = RenderMapFrame(kDefaults, kArea, size, 50.0);
        QCOMPARE(shown.image.constBits(), firstBits);
        QCOMPARE(shown.image, Fresh(kDefaults, size, shown));
        const MapFrame again = RenderMapFrame(kOther, kArea, size, std::nullopt);
        QCOMPARE(again.image.constBits(), secondBits);
        QCOMPARE(again.image, Fresh(kOther, size, again));
        QCOMPARE(shown.image, Fresh(kDefaults, size, shown));
    }
};

QTEST_MAIN(MapFrameImages)
#include "test_map_frame.moc"
