/*
 * Builds the fixed contents of the main window from constant tables that give each control its
 * object name, text and place. AddMainControls creates the picture, entries and buttons, then the
 * labels, which need the entries as buddies, then the result boxes, and finally chains the
 * keyboard order. SetUpMainWindow has to run before it, because the labels are measured with the
 * font they inherit from the window. The form owns the widgets as their Qt parent; MainControls
 * only gathers pointers to them.
 */
#include "ui/main/MainControls.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <algorithm>
#include <climits>

#include "ui/common/AppIcon.h"
#include "ui/common/AppTitle.h"
#include "ui/common/Background.h"
#include "ui/common/Fonts.h"
#include "ui/common/Twips.h"
#include "ui/main/CircuitPicture.h"
#include "ui/main/ResultBox.h"
#include "ui/main/WrapButton.h"

namespace potmax {

namespace {

// The window's texts stay in its own translation context.
constexpr char kContext[] = "potmax::Form1";

// The tables hold source texts only, and the translation is looked up when a control is made. A
// text without a translation comes back unchanged, so symbols such as "Re" can pass through here
// as well.
QString Text(const char* source) { return QCoreApplication::translate(kContext, source); }

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignTop;
constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignTop;

// The seven entries, E to k, with their starting values.
struct EntryRow {
    const char* name;
    // The symbol, used as the entry's accessible name; meaning becomes the longer accessible
    // description.
    const char* quantity;
    const char* meaning;
    const char* value;
    QRect place;
};
// A row's place is also its index in MainControls::entries. Form1 takes 0 to 2 as E, Re and Xe and
// 3 and 4 as RL and XL, and the labels' buddies count the same way, so moving a row means changing
// those too.
constexpr EntryRow kEntryRows[MainControls::kEntries] = {
    {"Text1", "E", QT_TRANSLATE_NOOP("potmax::Form1", "tensione del generatore, in volt efficaci"),
     "100", TwipsRect(480, 4680, 1815, 285)},
    {"Text2", "Re", QT_TRANSLATE_NOOP("potmax::Form1", "resistenza interna del generatore, in ohm"),
     "50", TwipsRect(480, 5040, 1815, 285)},
    {"Text3", "Xe", QT_TRANSLATE_NOOP("potmax::Form1", "reattanza interna del generatore, in ohm"),
     "20", TwipsRect(480, 5400, 1815, 285)},
    {"Text4", "RL", QT_TRANSLATE_NOOP("potmax::Form1", "resistenza del carico, in ohm"), "50",
     TwipsRect(480, 5760, 1815, 285)},
    {"Text5", "XL", QT_TRANSLATE_NOOP("potmax::Form1", "reattanza del carico, in ohm"), "-20",
     TwipsRect(480, 6120, 1815, 285)},
    {"Text6", "N",
     QT_TRANSLATE_NOOP("potmax::Form1", "numero dei campioni della griglia per asse, senza unità"),
     "300", TwipsRect(3480, 4680, 1575, 285)},
    {"Text7", "k",
     QT_TRANSLATE_NOOP("potmax::Form1",
                       "fattore di estensione della griglia, maggiore di 1, senza unità"),
     "10", TwipsRect(3480, 5040, 1575, 285)},
};

struct ButtonRow {
    const char* name;
    const char* caption;
    QRect place;
};
constexpr ButtonRow kCommand1 = {
    "Command1", QT_TRANSLATE_NOOP("potmax::Form1", "calcola la potenza in base ai dati"),
    TwipsRect(6000, 360, 2175, 735)};
constexpr ButtonRow kCommand2 = {"Command2",
                                 QT_TRANSLATE_NOOP("potmax::Form1", "calcola Pmax, RLott, XLott"),
                                 TwipsRect(6000, 2400, 2175, 735)};
constexpr ButtonRow kCommand3 = {"Command3",
                                 QT_TRANSLATE_NOOP("potmax::Form1", "piano delle potenze"),
                                 TwipsRect(6120, 4800, 2055, 735)};
constexpr ButtonRow kMapButton = {"MapButton",
                                  QT_TRANSLATE_NOOP("potmax::Form1", "mappa della potenza"),
                                  TwipsRect(6120, 5760, 2055, 735)};

// buddy: the entry (by its place in kEntryRows) that the label's key goes to.
struct LabelRow {
    const char* name;
    const char* caption; // a symbol has no translation and stays
    QRect place;
    Qt::Alignment align;
    // -1 stands for no buddy, as for the heading, the units and the names of the results.
    int buddy = -1;
};
// For example, "RL" has buddy 3, and row 3 of kEntryRows is Text4, the resistance of the load.
constexpr LabelRow kLabelRows[] = {
    {"Label5", QT_TRANSLATE_NOOP("potmax::Form1", "Dati"), TwipsRect(480, 4200, 1215, 375), kLeft},
    {"Label1", "E", TwipsRect(240, 4680, 135, 255), kRight, 0},
    {"Label14", QT_TRANSLATE_NOOP("potmax::Form1", "[Veff]"), TwipsRect(2400, 4680, 495, 255),
     kLeft},
    {"Label2", "Re", TwipsRect(120, 5040, 255, 255), kLeft, 1},
    {"Label3", "Xe", TwipsRect(120, 5400, 255, 255), kLeft, 2},
    {"Label15", "RL", TwipsRect(120, 5760, 255, 255), kLeft, 3},
    {"Label16", "XL", TwipsRect(120, 6120, 255, 255), kLeft, 4},
    {"Label18", "N", TwipsRect(3120, 4680, 255, 255), kLeft, 5},
    {"Label6", "k", TwipsRect(3120, 5040, 255, 255), kCentred, 6},
    {"Label13", "P", TwipsRect(5760, 1200, 255, 255), kLeft},
    {"Label17", "[W]", TwipsRect(8400, 1200, 495, 255), kLeft},
    {"Label4", "Pmax", TwipsRect(5640, 3240, 495, 255), kLeft},
    {"Label10", QT_TRANSLATE_NOOP("potmax::Form1", "RL[ott]"), TwipsRect(5520, 3720, 615, 255),
     kLeft},
    {"Label11", QT_TRANSLATE_NOOP("potmax::Form1", "XL[ott]"), TwipsRect(5520, 4200, 615, 255),
     kLeft},
};

// onTitleGround: the box of P, on the colour of an active title bar's text.
struct ResultRow {
    const char* name;
    const char* quantity;
    const char* unit;
    QRect place;
    bool onTitleGround = false;
};
// The rows follow the order of the boxes array in AddResults. The static_assert there compares
// only the number of rows, so two swapped rows would compile and show values under the wrong
// names.
constexpr ResultRow kResultRows[] = {
    {"Label12", "P", "W", TwipsRect(6120, 1200, 2055, 255), true},
    {"Label7", "Pmax", "W", TwipsRect(6240, 3240, 1935, 255)},
    {"Label8", QT_TRANSLATE_NOOP("potmax::Form1", "RL[ott]"), "ohm",
     TwipsRect(6240, 3720, 1935, 255)},
    {"Label9", QT_TRANSLATE_NOOP("potmax::Form1", "XL[ott]"), "ohm",
     TwipsRect(6240, 4200, 1935, 255)},
};

QLineEdit* AddEntry(QWidget& form, const EntryRow& row) {
    auto* entry = new QLineEdit(QString::fromUtf8(row.value), &form);
    entry->setObjectName(QLatin1String(row.name));
    entry->setGeometry(row.place);
    entry->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // QLineEdit cuts its text at 32767 characters by default; raising the limit keeps a long text
    // from being shortened silently.
    entry->setMaxLength(INT_MAX);
    entry->setAccessibleName(Text(row.quantity));
    entry->setAccessibleDescription(Text(row.meaning));
    return entry;
}

QPushButton* AddButton(QWidget& form, const ButtonRow& row) {
    auto* button = new WrapButton(Text(row.caption), &form);
    button->setObjectName(QLatin1String(row.name));
    button->setGeometry(row.place);
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setAccessibleName(button->text());
    return button;
}

CircuitPicture* AddPicture(QWidget& form) {
    auto* picture = new CircuitPicture(&form);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setGeometry(TwipsRect(360, 240, 5055, 3615));
    // The context and texts are written out as literals, so lupdate finds them in the call; a text
    // passed through Text() needs QT_TRANSLATE_NOOP, as in the tables.
    picture->setAccessibleName(QCoreApplication::translate("potmax::Form1", "Schema del circuito"));
    picture->setAccessibleDescription(QCoreApplication::translate(
        "potmax::Form1",
        "Generatore sinusoidale di tensione E con impedenza interna Re + jXe, collegato al carico "
        "RL + jXL; iL è la corrente nel carico, VL la tensione ai capi del carico"));
    return picture;
}

// Created in the keyboard order, which the original program had, but for k
// and the map button, which it walks the other way round.
void AddEntriesAndButtons(QWidget& form, MainControls& c) {
    // The index picks both the table row and the slot in entries, so the entries can be created
    // between the buttons without disturbing their numbering.
    auto entry = [&](std::size_t n) { c.entries[n] = AddEntry(form, kEntryRows[n]); };
    entry(0);
    entry(1);
    entry(2);
    c.command1 = AddButton(form, kCommand1);
    entry(3);
    entry(4);
    c.command2 = AddButton(form, kCommand2);
    entry(5);
    c.command3 = AddButton(form, kCommand3);
    entry(6);
    c.mapButton = AddButton(form, kMapButton);
}

void AddLabels(QWidget& form, const MainControls& c) {
    for (const LabelRow& row : kLabelRows) {
        auto* label = new QLabel(Text(row.caption), &form);
        label->setObjectName(QLatin1String(row.name));
        // A translation longer than the caption grows to the right rather than
        // lose its last letters ("[Vrms]" in the place of "[Veff]").
        QRect place = row.place;
        // The label has no font of its own, so these are the metrics of the form's font.
        const QFontMetrics metrics = label->fontMetrics();
        // Takes the widest of the table's width, the text's advance and its inked right edge,
        // which can pass the advance in some fonts. right() is the last pixel inside the
        // rectangle, hence the 1: with a place of 33, an advance of 35 and a right edge of 35 the
        // label becomes 36 wide. It never gets narrower than the table says.
        place.setWidth(std::max({place.width(), metrics.horizontalAdvance(label->text()),
                                 metrics.tightBoundingRect(label->text()).right() + 1}));
        label->setGeometry(place);
        label->setAlignment(row.align);
        if (row.buddy >= 0)
            label->setBuddy(c.entries[static_cast<std::size_t>(row.buddy)]);
    }
}

void AddResults(QWidget& form, MainControls& c) {
    // Qt has no colour of an active title bar's text; the text on a
    // selection is the nearest (white in the usual schemes).
    const QColor titleText =
        QApplication::palette().color(QPalette::Active, QPalette::HighlightedText);
    // Addresses of the fields of c, so that the loop can store each new box in its own field.
    ResultBox** const boxes[] = {&c.power, &c.pmax, &c.rlott, &c.xlott};
    static_assert(std::size(boxes) == std::size(kResultRows));
    for (std::size_t n = 0; n < std::size(boxes); ++n) {
        const ResultRow& row = kResultRows[n];
        // The box is given its name and unit as well as its colour, because Form1 asks it for
        // Quantity() and Unit() when it copies the results.
        auto* box = new ResultBox(Text(row.quantity), Text(row.unit),
                                  row.onTitleGround ? titleText : QColor(Qt::white), &form);
        box->setObjectName(QLatin1String(row.name));
        box->setGeometry(row.place);
        *boxes[n] = box;
    }
}

} // namespace

// The order the Tab key follows, independent of the order of creation. Form1 hangs the menu button
// after the last widget here, so whatever stands last leads to the menu.
std::array<QWidget*, 12> MainControls::KeyboardOrder() const {
    return {picture,    entries[0], entries[1], entries[2], command1,  entries[3],
            entries[4], command2,   entries[5], command3,   mapButton, entries[6]};
}

void SetUpMainWindow(QWidget& form) {
    form.setObjectName(QStringLiteral("Form1"));
    form.setWindowTitle(AppTitle());
    form.setWindowIcon(AppIcon());
    // Set before any control is added, since the children inherit it and AddLabels sizes the
    // labels by it.
    form.setFont(FormFont());
    // The window's ground is the button face, as dialogs have it.
    SetBackground(form, ButtonFace(form));
    // The minimum size below is taken from the size set here, so the resize has to come first.
    form.resize(TwipsRect(0, 0, 9525, 7335).size());
    // Smaller would hide controls; larger only adds ground.
    form.setMinimumSize(form.size());
}

MainControls AddMainControls(QWidget& form) {
    MainControls c;
    c.picture = AddPicture(form);
    AddEntriesAndButtons(form, c);
    AddLabels(form, c);
    AddResults(form, c);
    const auto order = c.KeyboardOrder();
    // Each call places the second widget right after the first, so the pairs must be linked from
    // front to back: picture to E, E to Re, and so on, 11 calls for 12 widgets.
    for (std::size_t n = 1; n < order.size(); ++n)
        QWidget::setTabOrder(order[n - 1], order[n]);
    return c;
}

} // namespace potmax
