/*
 * Builds the Thevenin window and keeps its results in step with its entries. A change in an entry,
 * the shared frequency or the shared digits runs Recompute, which gathers the texts, reads them
 * into a network, solves it and shows either the equivalent or a message. A change of network goes
 * through NetworkChosen first, which adapts the schematic and the visible entries. The member
 * shown_ links display and action: it holds a value only while an equivalent is on screen, and Use
 * hands over that value.
 */
#include "ui/thevenin/TheveninWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "core/csv/ShortestNumber.h"
#include "ui/common/AppIcon.h"
#include "ui/common/DisplaySettings.h"
#include "ui/common/FrequencyDigits.h"
#include "ui/common/WindowGeometry.h"
#include "ui/help/HelpShortcut.h"
#include "ui/thevenin/ImpedanceEntries.h"
#include "ui/thevenin/SchematicPainter.h"
#include "ui/thevenin/TheveninTexts.h"

namespace potmax {

namespace {

using thevenin::Network;

// Restoring and saving share this key. Changing it drops the geometry users have already stored.
const QString kSettingsKey = QStringLiteral("Thevenin/geometria");

QLineEdit* NewEntry(const char* name, const QString& spoken, const QString& text) {
    auto* entry = new QLineEdit(text);
    entry->setObjectName(QLatin1String(name));
    entry->setAccessibleName(spoken);
    // The width is measured in the entry's own font, ten zeros wide, so it follows the font size.
    // It is only an upper limit: longer texts still fit by scrolling.
    entry->setMaximumWidth(entry->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
    return entry;
}

QLabel* NewFigure(const char* name, const QString& spoken) {
    auto* label = new QLabel;
    label->setObjectName(QLatin1String(name));
    label->setAccessibleName(spoken);
    // Lets the user select a result with the mouse and copy it.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    return label;
}

// A message in the colour the exercises give a wrong answer.
void ShowAsFault(QLabel& label) {
    QPalette palette = label.palette();
    // Lightness runs from 0 to 255. Below the middle the background counts as dark and gets the
    // pale red, otherwise the deep red, so the message contrasts with either.
    const bool dark = palette.color(QPalette::Window).lightness() < 128;
    palette.setColor(QPalette::WindowText, dark ? QColor(255, 130, 120) : QColor(190, 0, 0));
    label.setPalette(palette);
}

// A textbook example for each impedance: 50 + j50 V behind 10 + j10 ohm for
// the first network.
const ComponentTexts kStartingImpedances[3] = {
    {false, "20", "0", "0", ""}, {false, "0", "20", "63.662", ""}, {false, "5", "-5", "0", ""}};

} // namespace

// Creates the widgets, lays them out, connects them and then fills them, in that order. The
// widgets start without a parent and get one when their layout is installed. WA_DeleteOnClose
// makes closing destroy the object, so it must be created with new, and a pointer kept elsewhere
// dangles after the close.
TheveninWindow::TheveninWindow(UseGenerator use, QWidget* parent) :
    QWidget(parent, Qt::Window), use_(std::move(use)) {
    setObjectName(QStringLiteral("Thevenin"));
    setWindowTitle(tr("Equivalente di Thevenin"));
    setAccessibleName(windowTitle());
    setWindowIcon(AppIcon());
    setAttribute(Qt::WA_DeleteOnClose);

    network_ = new QComboBox;
    network_->setObjectName(QStringLiteral("Network"));
    network_->setAccessibleName(tr("Rete"));
    // Items are added in the order of the enumeration, so an item's index is its Network value.
    // NetworkChosen and Texts cast the index straight back, and sorting or inserting items would
    // break that.
    for (int n = 0; n < thevenin::kNetworkCount; ++n)
        network_->addItem(NetworkName(static_cast<Network>(n)));
    auto* networkLabel = new QLabel(tr("&Rete:"));
    networkLabel->setBuddy(network_);
    auto* top = new QHBoxLayout;
    top->addWidget(networkLabel);
    top->addWidget(network_);
    top->addStretch(1);

    schematic_ = new SchematicView;

    E1_ = NewEntry("E1", tr("Tensione della prima sorgente [V]"), QStringLiteral("100"));
    firstSource_ = new QLabel;
    firstSource_->setBuddy(E1_);
    E2_ = NewEntry("E2", tr("Tensione della seconda sorgente E2 [V]"), QStringLiteral("50"));
    E2Degrees_ = NewEntry("E2Angle", tr("Fase di E2 [°]"), QStringLiteral("0"));
    auto* e2Label = new QLabel(QStringLiteral("E2 ="));
    e2Label->setBuddy(E2_);

    auto* sources = new QHBoxLayout;
    sources->addWidget(firstSource_);
    sources->addWidget(E1_);
    sources->addWidget(new QLabel(QStringLiteral("V")));
    // A widget rather than a bare layout holds the second source, because a layout can't be hidden
    // and NetworkChosen shows or hides these entries together.
    secondSource_ = new QWidget;
    auto* second = new QHBoxLayout(secondSource_);
    second->setContentsMargins(16, 0, 0, 0);
    second->addWidget(e2Label);
    second->addWidget(E2_);
    second->addWidget(new QLabel(QStringLiteral("V ∠")));
    second->addWidget(E2Degrees_);
    second->addWidget(new QLabel(QStringLiteral("°")));
    sources->addWidget(secondSource_);
    sources->addStretch(1);

    auto* data = new QGroupBox(tr("Dati (la virgola o il punto per i decimali)"));
    data->setAccessibleName(tr("Dati della rete"));
    auto* dataLayout = new QVBoxLayout(data);
    // The frequency at which L and C are reactances, and the digits shown:
    // the choices every window shares.
    dataLayout->addWidget(new FrequencyDigits(FrequencyDigits::Shape::Row));
    dataLayout->addLayout(sources);
    for (int n = 0; n < 3; ++n) {
        Z_[n] = new ImpedanceEntries(n);
        // The starting texts go in before Changed is connected. Otherwise Recompute could run
        // while later impedances and the result widgets are still null.
        Z_[n]->SetTexts(kStartingImpedances[n]);
        dataLayout->addWidget(Z_[n]);
        connect(Z_[n], &ImpedanceEntries::Changed, this, &TheveninWindow::Recompute);
    }

    eth_ = NewFigure("Eth", tr("Tensione equivalente Eth"));
    zth_ = NewFigure("Zth", tr("Impedenza equivalente Zth"));
    message_ = NewFigure("Message", tr("Messaggio"));
    ShowAsFault(*message_);
    steps_ = new QPlainTextEdit;
    steps_->setObjectName(QStringLiteral("Steps"));
    steps_->setAccessibleName(tr("Passaggi"));
    steps_->setReadOnly(true);
    auto* result = new QGroupBox(tr("Equivalente di Thevenin ai morsetti A e B"));
    result->setAccessibleName(result->title());
    auto* resultLayout = new QVBoxLayout(result);
    resultLayout->addWidget(eth_);
    resultLayout->addWidget(zth_);
    resultLayout->addWidget(message_);
    resultLayout->addWidget(steps_, 1);

    useButton_ = new QPushButton(tr("&Usa questo generatore"));
    useButton_->setObjectName(QStringLiteral("UseGenerator"));
    useButton_->setAccessibleName(tr("Usa questo generatore"));
    useButton_->setToolTip(tr("Mette |Eth|, Re(Zth) e Im(Zth) in E, Re e Xe della finestra "
                              "principale, senza eseguire nulla"));
    auto* close = new QPushButton(tr("&Chiudi"));
    close->setObjectName(QStringLiteral("Close"));
    close->setAccessibleName(tr("Chiudi"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(useButton_);
    buttons->addStretch(1);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    // Spare height is split 2 to 3 between the schematic and the results, while the data group
    // takes none of it.
    layout->addWidget(schematic_, 2);
    layout->addWidget(data);
    layout->addWidget(result, 3);
    layout->addLayout(buttons);

    RestoreWindowGeometry(*this, kSettingsKey, QSize(780, 760));

    // Connected only now because adding the first item to an empty combo box already changes its
    // index, which would have called NetworkChosen before the widgets it uses existed.
    connect(network_, &QComboBox::currentIndexChanged, this, &TheveninWindow::NetworkChosen);
    for (QLineEdit* entry : {E1_, E2_, E2Degrees_})
        connect(entry, &QLineEdit::textChanged, this, &TheveninWindow::Recompute);
    DisplaySettings& settings = DisplaySettings::Shared();
    // The settings object is shared and outlives this window. Qt drops these connections when the
    // window is destroyed.
    connect(&settings, &DisplaySettings::FrequencyChanged, this, &TheveninWindow::Recompute);
    connect(&settings, &DisplaySettings::DigitsChanged, this, &TheveninWindow::Recompute);
    connect(useButton_, &QPushButton::clicked, this, &TheveninWindow::Use);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // Escape and the button both go through close(), so closeEvent saves the geometry either way.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    InstallHelpShortcut(*this, QStringLiteral("thevenin"));

    // Runs once by hand to set the labels, the visibility and the first result. It must follow the
    // layouts, since showing a widget that has no parent yet would open it as a separate window.
    NetworkChosen();
}

TheveninWindow::~TheveninWindow() = default;

void TheveninWindow::closeEvent(QCloseEvent* event) {
    SaveWindowGeometry(*this, kSettingsKey);
    QWidget::closeEvent(event);
}

// The frequency becomes text so that it passes through ReadNetwork like the typed entries. It
// comes from the setting's full value, not from the rounded figure on screen. The result of
// AppendShortest bounds the string, so the buffer needs no terminating null.
std::string TheveninWindow::FrequencyText() const {
    char buffer[csv::kMaxNumberChars];
    return std::string(buffer,
                       csv::AppendShortest(buffer, DisplaySettings::Shared().Frequency(), '.'));
}

// Collects every entry, the hidden ones included. The network travels along to tell the reader
// which of them apply.
NetworkTexts TheveninWindow::Texts() const {
    NetworkTexts t;
    t.network = static_cast<Network>(network_->currentIndex());
    t.f = FrequencyText();
    t.E1 = E1_->text().toStdString();
    t.E2 = E2_->text().toStdString();
    t.E2Degrees = E2Degrees_->text().toStdString();
    for (int n = 0; n < 3; ++n)
        t.Z[n] = Z_[n]->Texts();
    return t;
}

void TheveninWindow::NetworkChosen() {
    const auto network = static_cast<Network>(network_->currentIndex());
    schematic_->SetNetwork(network);
    const QString first = QString::fromStdString(FirstSourceName(network));
    firstSource_->setText(first + QStringLiteral(" ="));
    E1_->setAccessibleName(tr("Tensione della sorgente %1 [V]").arg(first));
    // Hiding keeps the typed texts, so E2 and Z3 come back unchanged when the user returns to a
    // network that has them.
    secondSource_->setVisible(network == Network::TwoSources);
    Z_[2]->setVisible(thevenin::ImpedanceCount(network) == 3);
    Recompute();
}

// Ends in one of three ways: an entry that can't be read, a network without an equivalent, or a
// result. The first two leave through ShowMessage, which empties shown_.
void TheveninWindow::Recompute() {
    const NetworkReading reading = ReadNetwork(Texts());
    if (!reading.input) {
        ShowMessage(ReadingMessage(reading));
        return;
    }
    const thevenin::Equivalent e = thevenin::EquivalentOf(*reading.input);
    if (!e.Exists()) {
        ShowMessage(RefusalMessage(e));
        return;
    }
    // Keeps the computed values rather than the label texts, so the digits chosen for display
    // don't affect what Use starts from.
    shown_ = e;
    const int digits = TheveninDigits();
    eth_->setText(EthText(e, digits));
    zth_->setText(ZthText(e, digits));
    // The accessible name is a fixed title, so the changing value is put in the description for
    // screen readers.
    eth_->setAccessibleDescription(eth_->text());
    zth_->setAccessibleDescription(zth_->text());
    message_->clear();
    message_->setAccessibleDescription(QString());
    message_->hide();
    steps_->setPlainText(TheveninStepsText(e, digits));
    steps_->setAccessibleDescription(steps_->toPlainText());
    useButton_->setEnabled(true);
}

// Clears every trace of the previous result along with showing the text. Eth and Zth turn into
// dashes, the steps are emptied and the button is disabled, so an old equivalent can't be taken
// for the current one.
void TheveninWindow::ShowMessage(const QString& text) {
    shown_.reset();
    for (QLabel* figure : {eth_, zth_}) {
        figure->setText(QStringLiteral("%1 = —").arg(figure == eth_ ? QStringLiteral("Eth")
                                                                    : QStringLiteral("Zth")));
        figure->setAccessibleDescription(figure->text());
    }
    message_->setText(text);
    message_->setAccessibleDescription(text);
    message_->show();
    steps_->clear();
    steps_->setAccessibleDescription(QString());
    useButton_->setEnabled(false);
}

void TheveninWindow::Use() {
    // The button is disabled while shown_ is empty, and the test keeps the dereference valid in
    // any case. Calling an empty std::function would throw, so a window built without a callback
    // does nothing here.
    if (shown_ && use_)
        use_(GeneratorEntryTexts(*shown_));
}

} // namespace potmax
