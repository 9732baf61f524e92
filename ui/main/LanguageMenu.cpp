/*
 * Fills the language menu from one table and keeps it in step with two values, the language in use
 * and the one stored for the next start. A choice changes only the stored one, and ShowChoices
 * then sets the ticks and texts again from both.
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

namespace {

struct LanguageItem {
    Language language;
    const char* name;
    const char* text;
};
constexpr LanguageItem kItems[] = {
    {Language::Italian, "LanguageItalian", QT_TRANSLATE_NOOP("LanguageMenu", "Italiano")},
    {Language::English, "LanguageEnglish", QT_TRANSLATE_NOOP("LanguageMenu", "English")},
};

QString ItemText(const LanguageItem& item) {
    return QCoreApplication::translate("LanguageMenu", item.text);
}

// The tick on the language in use; the stored choice, when it is another,
// named as the one of the next start.
void ShowChoices(const QActionGroup& group) {
    const Language inUse = CurrentLanguage();
    // Nothing stored counts as Italian; the handler below must use the same default to recognise a
    // change.
    const Language next = StoredLanguage().value_or(Language::Italian);
    for (QAction* action : group.actions()) {
        const LanguageItem& item = kItems[action->data().toInt()];
        // A click has already moved the tick to the chosen item, so this returns it to the
        // language in use.
        action->setChecked(item.language == inUse);
        action->setText(item.language == next && next != inUse
                            ? QCoreApplication::translate("LanguageMenu", "%1 (dal prossimo avvio)")
                                  .arg(ItemText(item))
                            : ItemText(item));
    }
}

} // namespace

void FillLanguageMenu(QMenu& menu, QWidget* messageParent) {
    auto* group = new QActionGroup(&menu);
    group->setExclusive(true);
    for (int n = 0; n < int(std::size(kItems)); ++n) {
        QAction* action = menu.addAction(ItemText(kItems[n]));
        action->setObjectName(QLatin1String(kItems[n].name));
        action->setCheckable(true);
        // The index into kItems, by which ShowChoices and the handler find the item again.
        action->setData(n);
        group->addAction(action);
    }
    ShowChoices(*group);
    QObject::connect(
        group, &QActionGroup::triggered, &menu, [group, messageParent](QAction* action) {
            const Language chosen = kItems[action->data().toInt()].language;
            const bool changed = chosen != StoredLanguage().value_or(Language::Italian);
            if (changed)
                StoreLanguage(chosen);
            ShowChoices(*group);
            // Going back to the language in use after storing the other is a change too, but it
            // needs no message.
            if (changed && chosen != CurrentLanguage())
                ShowMessage(messageParent,
                            QCoreApplication::translate(
                                "LanguageMenu",
                                "La lingua scelta sarà usata dal prossimo avvio di potmax."));
        });
}

} // namespace potmax
