#include "ui/common/QtFreeText.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QStringDecoder>

namespace potmax {

QString QtFreeText(const char* context, std::string_view text) {
    // translate wants a terminated text; a view need not be one.
    const QByteArray source(text.data(), static_cast<qsizetype>(text.size()));
    return QCoreApplication::translate(context, source.constData());
}

QString ExactUtf8(std::string_view text) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

} // namespace potmax
