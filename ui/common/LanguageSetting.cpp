/*
 * Reads and writes the language code in the settings, checking it with Known both ways, so an
 * unknown code is neither stored nor returned.
 */
#include "ui/common/LanguageSetting.h"

#include <QSettings>

namespace potmax {

namespace {

bool Known(const QString& code) {
    return code == QLatin1String("it") || code == QLatin1String("en");
}

} // namespace

QString StoredLanguage() {
    const QString code = QSettings().value(QLatin1String(kLanguageKey)).toString();
    return Known(code) ? code : QStringLiteral("it");
}

void StoreLanguage(const QString& code) {
    if (Known(code))
        QSettings().setValue(QLatin1String(kLanguageKey), code);
}

} // namespace potmax
