#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "commands/TheveninFront.h"
#include "core/thevenin/Thevenin.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace potmax {

class ImpedanceEntries;
class SchematicView;

// "Equivalente di Thevenin": one of three textbook networks, its entries,
// and its Eth and Zth with the worked steps, following the typing. "Usa
// questo generatore" hands |Eth|, Re(Zth) and Im(Zth) to the main window's
// entries, running nothing.
class TheveninWindow : public QWidget {
    Q_OBJECT
public:
    using UseGenerator = std::function<void(const GeneratorTexts&)>;
    explicit TheveninWindow(UseGenerator use, QWidget* parent = nullptr);
    ~TheveninWindow() override;

    // The equivalent shown, empty while the entries give none.
    const std::optional<thevenin::Equivalent>& Shown() const { return shown_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The frequency of the components given as R, L, C: the one every
    // window shares.
    std::string FrequencyText() const;
    NetworkTexts Texts() const;
    void NetworkChosen();
    void Recompute();
    void ShowMessage(const QString& text);
    void Use();

    UseGenerator use_;
    std::optional<thevenin::Equivalent> shown_;

    QComboBox* network_ = nullptr;
    SchematicView* schematic_ = nullptr;
    QLabel* firstSource_ = nullptr;
    QLineEdit* E1_ = nullptr;
    QWidget* secondSource_ = nullptr;
    QLineEdit* E2_ = nullptr;
    QLineEdit* E2Degrees_ = nullptr;
    ImpedanceEntries* Z_[3] = {};
    QLabel* eth_ = nullptr;
    QLabel* zth_ = nullptr;
    QLabel* message_ = nullptr;
    QPlainTextEdit* steps_ = nullptr;
    QPushButton* useButton_ = nullptr;
};

} // namespace potmax
