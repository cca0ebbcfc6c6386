/*
 * Carries colour and font values between the model's types and Qt's standard dialogs.
 * QtValueDialogs opens the real dialogs over m_parent. chooseColor and chooseFont take any
 * ValueDialogs, convert the current value in and convert the answer back, returning nothing on
 * cancel. Font sizes pass through the design's resolution, since the model keeps a pixel height
 * while the dialog uses points.
 */
#include "inspector/value_dialogs.h"

#include <QColorDialog>
#include <QFontDialog>

#include <cmath>

#include "app/views/palette_colors.h"

namespace dd::gui {

namespace {

// A design read from a damaged file may carry no resolution.
int usableResolution(int pixelsPerInch) { return pixelsPerInch > 0 ? pixelsPerInch : 96; }

} // namespace

std::optional<QColor> QtValueDialogs::color(const QColor &initial)
{
    const QColor chosen = QColorDialog::getColor(initial, m_parent);
    // QColorDialog returns an invalid colour when cancelled.
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

std::optional<QFont> QtValueDialogs::font(const QFont &initial)
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, initial, m_parent);
    if (!ok)
        return std::nullopt;
    return chosen;
}

std::optional<dd::Color> chooseColor(ValueDialogs &dialogs, dd::Color current)
{
    const QColor initial = toQColor(current);
    // A current colour with no valid QColor form opens the dialog on white.
    const std::optional<QColor> chosen = dialogs.color(initial.isValid() ? initial : QColor(Qt::white));
    if (!chosen)
        return std::nullopt;
    // Only red, green and blue are kept; any alpha the dialog chose is dropped.
    return dd::Color::rgb(chosen->red(), chosen->green(), chosen->blue());
}

QFont dialogFont(const dd::Font &font, int pixelsPerInch)
{
    QFont result(font.name);
    // QFont ignores point sizes below 1, so the size is raised to at least 1.
    result.setPointSize(std::max(1, font.pointSize(usableResolution(pixelsPerInch))));
    result.setBold(font.bold());
    result.setItalic(font.italic());
    result.setUnderline(font.underline());
    result.setStrikeOut(font.style.testFlag(TFontStyle::fsStrikeOut));
    return result;
}

dd::Font modelFont(const QFont &font, const dd::Font &current, int pixelsPerInch)
{
    dd::Font result = current;
    result.name = font.family();
    // A font sized in pixels has no point size and is converted at 96 pixels per inch; for
    // example, 16 px gives 12 points.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
    // Stored as a negative, rounded pixel height: 12 points at 96 pixels per inch gives -16.
    result.height = -int(std::lround(points * usableResolution(pixelsPerInch) / 72.0));
    // Every style flag is rebuilt from the dialog, while the other fields of current are kept.
    result.style = {};
    result.style.setFlag(TFontStyle::fsBold, font.bold());
    result.style.setFlag(TFontStyle::fsItalic, font.italic());
    result.style.setFlag(TFontStyle::fsUnderline, font.underline());
    result.style.setFlag(TFontStyle::fsStrikeOut, font.strikeOut());
    return result;
}

std::optional<dd::Font> chooseFont(ValueDialogs &dialogs, const dd::Font &current, int pixelsPerInch)
{
    const std::optional<QFont> chosen = dialogs.font(dialogFont(current, pixelsPerInch));
    if (!chosen)
        return std::nullopt;
    return modelFont(*chosen, current, pixelsPerInch);
}

} // namespace dd::gui
