#pragma once

#include <QString>

namespace potmax {

// The language of the windows, chosen in the main window's menu and applied
// at the next start: "it" (the default) or "en", kept in the settings under
// Generale/lingua.
inline constexpr char kLanguageKey[] = "Generale/lingua";

// The stored choice; "it" when none is stored or the stored one is unknown.
QString StoredLanguage();

// Stores "it" or "en"; anything else is not stored.
void StoreLanguage(const QString& code);

} // namespace potmax
