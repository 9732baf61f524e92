/*
 * Builds the column of controls beside the map and remembers three of its choices between windows.
 * NewMapSide reads the stored choices, creates the widgets in that state, stacks them in one
 * layout and hands back pointers to those the owner has to connect. The Keep functions write a
 * choice back under the same key it is read from. The picture buttons are wired here, to actions
 * that must already exist in the window when the column is built.
 */
#include "ui/map/MapSide.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

#include "ui/common/FrequencyDigits.h"
#include "ui/common/PhasorsButton.h"

namespace potmax {

namespace {

// Each key is shared by a reader (the New function of its control) and a writer (its Keep
// function). Renaming one drops the choice users have already stored, and the control falls back
// to its default.
const QString kSameScaleKey = QStringLiteral("MappaDellaPotenza/stessaScala");
const QString kColoursKey = QStringLiteral("MappaDellaPotenza/colori");
const QString kSourceSweepKey = QStringLiteral("MappaDellaPotenza/sezioneRe");

// Translates text known only at run time. The literals passed here must be marked with
// QT_TRANSLATE_NOOP in this same context, or the translation tools do not collect them.
QString Tr(const char* text) { return QCoreApplication::translate("potmax::PowerMapWindow", text); }

QCheckBox* NewSameScale(const QSettings& settings) {
    auto* box =
        new QCheckBox(QCoreApplication::translate("potmax::PowerMapWindow", "Stessa scala"));
    box->setObjectName(QStringLiteral("SameScale"));
    box->setAccessibleName(
        QCoreApplication::translate("potmax::PowerMapWindow", "Stessa scala su RL e XL"));
    box->setToolTip(QCoreApplication::translate(
        "potmax::PowerMapWindow", "Un ohm ha la stessa lunghezza sui due assi: le linee di uguale "
                                  "potenza sono cerchi"));
    // On until the user has chosen otherwise.
    box->setChecked(settings.value(kSameScaleKey, true).toBool());
    return box;
}

QCheckBox* NewSourceSweep(const QSettings& settings) {
    auto* box =
        new QCheckBox(QCoreApplication::translate("potmax::PowerMapWindow", "P al variare di Re"));
    box->setObjectName(QStringLiteral("SourceSweep"));
    box->setAccessibleName(QCoreApplication::translate(
        "potmax::PowerMapWindow", "Sezione di P al variare di Re, con il carico fisso"));
    box->setToolTip(QCoreApplication::translate(
        "potmax::PowerMapWindow",
        "Perché non Re = RL? Il carico scritto resta fisso e la resistenza del generatore va da 0 "
        "a k·Re: il carico riceve di più quando Re è più piccola"));
    // Off until asked for, unlike the same scale.
    box->setChecked(settings.value(kSourceSweepKey, false).toBool());
    return box;
}

QComboBox* NewColours(const QSettings& settings) {
    auto* colours = new QComboBox;
    colours->setObjectName(QStringLiteral("Colours"));
    colours->setAccessibleName(QCoreApplication::translate("potmax::PowerMapWindow", "Colori"));
    // The order of the items matters: the index is what gets stored, and 1 is the choice for which
    // ColourSpanOf answers InView. A new item belongs at the end, with the clamp below widened.
    colours->addItem(QCoreApplication::translate("potmax::PowerMapWindow", "fino a Pmax"));
    colours->addItem(
        QCoreApplication::translate("potmax::PowerMapWindow", "dal minimo al massimo visibile"));
    // A stored value outside the list is brought back into it: 5 becomes 1, −3 becomes 0. One that
    // is not a number reads as 0.
    colours->setCurrentIndex(std::clamp(settings.value(kColoursKey, 0).toInt(), 0, 1));
    // Narrower than its longest choice, which it shows whole when open.
    colours->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    colours->setMinimumContentsLength(8);
    return colours;
}

// The spoken name is separate from the visible text, so that a screen reader need not read signs
// such as the dots of "Esporta dati…". The object name is for lookup and is not translated.
QPushButton* NewButton(const QString& text, const char* name, const QString& spoken) {
    auto* button = new QPushButton(text);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(spoken);
    return button;
}

// The picture commands, in sight: the same actions as their keys and the
// plot's context menu.
void AddPictureButtons(QWidget& window, QVBoxLayout& side) {
    // Each entry holds the action's object name, the button's object name and the spoken name,
    // still untranslated.
    for (const auto& [action, name, spoken] :
         {std::tuple{"SavePictureAction", "SavePicture",
                     QT_TRANSLATE_NOOP("potmax::PowerMapWindow", "Salva immagine")},
          std::tuple{"PrintPictureAction", "PrintPicture",
                     QT_TRANSLATE_NOOP("potmax::PowerMapWindow", "Stampa")},
          std::tuple{"CopyPictureAction", "CopyPicture",
                     QT_TRANSLATE_NOOP("potmax::PowerMapWindow", "Copia immagine")}}) {
        // Looks among the window's direct children only. The result is used at once, so all three
        // actions must be there, under these names, before the column is made.
        QAction* command =
            window.findChild<QAction*>(QLatin1String(action), Qt::FindDirectChildrenOnly);
        QPushButton* button = NewButton(command->text(), name, Tr(spoken));
        // Text and shortcut are copied once: a later change to the action does not reach the
        // button.
        button->setToolTip(QStringLiteral("%1 (%2)").arg(
            command->text(), command->shortcut().toString(QKeySequence::NativeText)));
        // Going through the action keeps one path for the button, the key and the menu.
        QObject::connect(button, &QPushButton::clicked, command, &QAction::trigger);
        side.addWidget(button);
    }
}

} // namespace

// The column is returned without a parent, for the caller to place. Its layout takes over the
// widgets added to it, lessonControls included.
MapSide NewMapSide(QWidget& window, Session& session, QWidget* lessonControls) {
    MapSide s;
    // Twenty letters wide in the window's own font, so the measure grows with the font.
    s.panel = NewMapPanel(window.fontMetrics().horizontalAdvance(QLatin1Char('x')) * 20);
    const QSettings settings;
    s.sameScale = NewSameScale(settings);
    s.colours = NewColours(settings);
    s.sourceSweep = NewSourceSweep(settings);
    auto* coloursLabel =
        new QLabel(QCoreApplication::translate("potmax::PowerMapWindow", "Colori:"));
    coloursLabel->setBuddy(s.colours);
    auto* coloursRow = new QHBoxLayout;
    coloursRow->addWidget(coloursLabel);
    coloursRow->addWidget(s.colours, 1);
    s.home = NewButton(QCoreApplication::translate("potmax::PowerMapWindow", "Vista iniziale"),
                       "HomeView",
                       QCoreApplication::translate("potmax::PowerMapWindow", "Vista iniziale"));
    s.exportData = NewButton(QCoreApplication::translate("potmax::PowerMapWindow", "Esporta dati…"),
                             "ExportData",
                             QCoreApplication::translate("potmax::PowerMapWindow", "Esporta dati"));

    s.column = new QWidget;
    s.column->setObjectName(QStringLiteral("MapSide"));
    auto* side = new QVBoxLayout(s.column);
    side->setContentsMargins(0, 0, 0, 0);
    // The only stretch in the column: the text takes the spare height and the controls keep
    // theirs.
    side->addWidget(s.panel.text, 1);
    side->addWidget(s.sameScale);
    side->addLayout(coloursRow);
    side->addWidget(new FrequencyDigits(FrequencyDigits::Shape::Column));
    side->addWidget(lessonControls);
    side->addWidget(s.sourceSweep);
    side->addWidget(s.home);
    side->addWidget(s.exportData);
    side->addWidget(NewPhasorsButton(window, session));
    AddPictureButtons(window, *side);
    return s;
}

// A default QSettings finds its store by the application's and organisation's names, so this
// writes where NewMapSide reads.
void KeepSameScale(bool on) { QSettings().setValue(kSameScaleKey, on); }

void KeepColours(int index) { QSettings().setValue(kColoursKey, index); }

void KeepSourceSweep(bool on) { QSettings().setValue(kSourceSweepKey, on); }

} // namespace potmax
