#include "ui/map/MapLayout.h"

#include <QCoreApplication>
#include <QLabel>
#include <QSplitter>

namespace potmax {

QLabel* NewMessageLabel() {
    auto* message = new QLabel;
    message->setObjectName(QStringLiteral("MapMessage"));
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return message;
}

QSplitter* NewMapAndSections(QWidget* map, QWidget* sections) {
    auto* split = new QSplitter(Qt::Vertical);
    split->addWidget(map);
    split->addWidget(sections);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    split->setChildrenCollapsible(false);
    return split;
}

// The map keeps its least size.
QSplitter* NewBody(QWidget* map, QWidget* side) {
    auto* body = new QSplitter(Qt::Horizontal);
    body->setObjectName(QStringLiteral("MapBody"));
    body->addWidget(map);
    body->addWidget(side);
    body->setStretchFactor(0, 1);
    body->setStretchFactor(1, 0);
    body->setChildrenCollapsible(false);
    return body;
}

QLabel* NewStatusLine(const QFontMetrics& metrics) {
    auto* status = new QLabel;
    status->setObjectName(QStringLiteral("MapStatus"));
    status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long reading (a deep zoom's digits) wraps rather than widen the window.
    status->setWordWrap(true);
    // Its line kept while empty: the plot does not move as the pointer
    // comes and goes.
    status->setMinimumHeight(metrics.height());
    status->setAccessibleName(
        QCoreApplication::translate("potmax::PowerMapWindow", "Carico sotto il puntatore"));
    return status;
}

} // namespace potmax
