#pragma once
// The colour and font dialogs of colour and font rows: the model's values in and out of the
// Qt dialogs. Tests answer through their own ValueDialogs.
#include <QColor>
#include <QFont>

#include <optional>

#include "model/values.h"

class QWidget;

namespace dd::gui {

class ValueDialogs {
public:
    virtual ~ValueDialogs() = default;
    // The chosen colour or font; nothing when the user cancelled.
    virtual std::optional<QColor> color(const QColor &initial) = 0;
    virtual std::optional<QFont> font(const QFont &initial) = 0;
};

class QtValueDialogs : public ValueDialogs {
public:
    explicit QtValueDialogs(QWidget *parent) : m_parent(parent) {}
    std::optional<QColor> color(const QColor &initial) override;
    std::optional<QFont> font(const QFont &initial) override;

private:
    QWidget *m_parent;
};

// The colour chosen starting from `current`; nothing when cancelled.
std::optional<dd::Color> chooseColor(ValueDialogs &dialogs, dd::Color current);

// The font chosen starting from `current` (its size in points at `pixelsPerInch`); the
// colour and character set stay. Nothing when cancelled.
std::optional<dd::Font> chooseFont(ValueDialogs &dialogs, const dd::Font &current, int pixelsPerInch);

// A dialog font as the model keeps it: the character height in pixels at `pixelsPerInch`.
dd::Font modelFont(const QFont &font, const dd::Font &current, int pixelsPerInch);
QFont dialogFont(const dd::Font &font, int pixelsPerInch);

} // namespace dd::gui
