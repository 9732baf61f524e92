#pragma once

#include <QColor>
#include <QLabel>

class QAction;

namespace potmax {

// A result of the main window: a right-aligned label with a single-line
// border. The user cannot edit it but can select and copy its text with the
// mouse or, once clicked, the keyboard; it stays out of the tab order.
// Assistive tools read the result with its unit as the description.
class ResultBox : public QLabel {
    Q_OBJECT
public:
    ResultBox(const QString& quantity, const QString& unit, const QColor& background,
              QWidget* parent = nullptr);

    QString Quantity() const { return accessibleName(); }
    QString Unit() const { return unit_; }

    // Fixed decimals, with an exponent when the plain text would not fit.
    void ShowFixed(double value, int decimals);
    // The general form, with an exponent when the plain text would not fit.
    void ShowGeneral(double value);
    // Empty again, as before any command.
    void Clear();

    // An action the context menu offers after copying and selecting.
    void AddMenuAction(QAction* action) { extra_ = action; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void Show(const QString& text);
    int TextWidth() const;

    QString unit_;
    QAction* extra_ = nullptr;
};

// The text colour on a fixed background: black on a light one; on a dark
// one the palette's selection colour, which the palette keeps readable
// against its selected-text colour.
QColor TextColourOn(const QColor& background, const QPalette& palette);

} // namespace potmax
