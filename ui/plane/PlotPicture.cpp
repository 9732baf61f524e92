/*
 * Packs the label strip and the plot into a Picture that can be painted later at another size.
 * PlotPicture fixes the size, caption and base name at once, while its paint function renders the
 * live widgets when it is called.
 */
#include <QCoreApplication>
#include <QPointer>

#include "ui/common/NumberText.h"
#include "ui/plane/DrawingSurface.h"
#include "ui/plane/Form2.h"

namespace potmax {

namespace {

QString Caption(const std::optional<GridRun>& run) {
    if (!run)
        return QString();
    return QCoreApplication::translate("potmax::Form2", "Piano delle potenze: E = %1 V, Re = %2 "
                                                        "ohm, Xe = %3 ohm, k = %4, N = %5")
        .arg(GeneralText(run->generator.E), GeneralText(run->generator.Re),
             GeneralText(run->generator.Xe), GeneralText(run->grid.k),
             QString::number(run->grid.N));
}

} // namespace

Picture Form2::PlotPicture() {
    // The strip and the plot side by side, as they stand on the window.
    const QRect area = picture2_->geometry().united(picture1_->geometry());
    Picture picture;
    picture.size = area.size();
    picture.caption = Caption(newestRun_);
    picture.baseName = tr("piano-delle-potenze");
    // The paint function can outlive the window, so it holds guarded pointers and paints nothing
    // once either surface is gone.
    QPointer<DrawingSurface> strip = picture2_;
    QPointer<DrawingSurface> plot = picture1_;
    picture.paint = [strip, plot, area](QPainter& painter, const QRect& target) {
        if (!strip || !plot || target.isEmpty())
            return;
        painter.save();
        painter.translate(target.topLeft());
        // An area 800 wide on a target 1600 wide is scaled by 2. Each axis has its own factor, so
        // a target of another shape stretches the plot.
        painter.scale(double(target.width()) / area.width(),
                      double(target.height()) / area.height());
        for (DrawingSurface* box : {strip.data(), plot.data()})
            box->render(&painter, box->pos() - area.topLeft());
        painter.restore();
    };
    return picture;
}

} // namespace potmax
