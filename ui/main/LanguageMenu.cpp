/*
 * Builds the language choice as an exclusive group of checkable actions. Each action carries its
 * language code as data, and the group's handler turns that code back into a Language to store it.
 * The running program is not retranslated.
 */
#include "ui/main/LanguageMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <optional>

#include "ui/common/Language.h"
#include "ui/common/MessageBox.h"

namespace potmax {

void FillLanguageMenu(QMenu& menu, QWidget* messageParent) {
    auto* group = new QActionGroup(&menu);
    group->setExclusive(true);
    const struct {
        const char* code;
        const char* name;
        QString text;
    } languages[] = {
        {"it", "LanguageItalian", QCoreApplication::translate("LanguageMenu", "Italiano")},
        {"en", "LanguageEnglish", QCoreApplication::translate("LanguageMenu", "English")},
    };
    // With nothing stored Italian counts as the choice, here and in the handler below, so the
    // check mark and the comparison agree.
    const QString stored = LanguageCode(StoredLanguage().value_or(Language::Italian));
    for (const auto& language : languages) {
        QAction* action = menu.addAction(language.text);
        action->setObjectName(QLatin1String(language.name));
        action->setCheckable(true);
        action->setData(QLatin1String(language.code));
        action->setChecked(stored == QLatin1String(language.code));
        group->addAction(action);
    }
    QObject::connect(group, &QActionGroup::triggered, &menu, [messageParent](QAction* action) {
        const std::optional<Language> chosen = LanguageFromCode(action->data().toString());
        // The signal also comes for the entry already checked; picking it again stores nothing and
        // shows no message.
        if (!chosen || chosen == StoredLanguage().value_or(Language::Italian))
            return;
        StoreLanguage(*chosen);
        ShowMessage(
            messageParent,
            QCoreApplication::translate(
                "LanguageMenu", "La lingua scelta sarà usata dal prossimo avvio di potmax."));
    });
}

} // namespace potmax
