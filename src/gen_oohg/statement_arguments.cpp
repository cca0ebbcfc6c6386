/*
 * Formats the values that OOHG creation statements take: coordinates, colour triples, negated
 * logicals, item arrays and font texts. StatementArguments collects a constructor's argument texts
 * by 1-based position, and statement passes them to creationStatement with a closing parenthesis.
 */
#include "gen_oohg/statement_arguments.h"

#include "gen_common/formatting.h"
#include "model/design_root.h"
#include "model/resolved_color.h"

namespace dd {

QString coordinateText(int pixels) { return zeroFilled(pixels, 3); }

QString colorTriple(Color color)
{
    const Rgb rgb = resolvedRgb(color);
    // A resolved red 255, green 0, blue 0 gives "{255,0,0}".
    return QStringLiteral("{%1,%2,%3}").arg(rgb.red).arg(rgb.green).arg(rgb.blue);
}

QString notText(bool value) { return logicalText(!value); }

QString itemsText(const QStringList &items) { return items.isEmpty() ? QStringLiteral("{}") : itemArray(items); }

QString parentName(const Control &control)
{
    // A control without a parent gives an empty name, which leaves its argument position empty.
    return control.parentControl() ? control.parentControl()->name() : QString();
}

FontTexts fontTexts(const Font &font, int pixelsPerInch)
{
    return {
        quotedText(font.name),
        QString::number(font.pointSize(pixelsPerInch)),
        logicalText(font.bold()),
        logicalText(font.italic()),
        logicalText(font.underline()),
        logicalText(font.style.testFlag(TFontStyle::fsStrikeOut)),
        colorTriple(font.color),
    };
}

FontTexts fontTexts(const Control &control)
{
    // The font size is turned into points using the root's pixels per inch.
    return fontTexts(control.effectiveFont(), control.root()->pixelsPerInch());
}

StatementArguments::StatementArguments(int count) : m_texts(count) {}

void StatementArguments::set(int position, const QString &text)
{
    Q_ASSERT(position >= 1 && position <= m_texts.size());
    // Position 1 is stored at index 0, so a statement of count positions uses indices 0 to
    // count-1.
    m_texts[position - 1] = text;
}

void StatementArguments::setPlacement(const Control &control, CoordinateOrder order)
{
    // With TopFirst, the top goes to position 3 and the left to position 4.
    const bool leftFirst = order == CoordinateOrder::LeftFirst;
    set(1, quotedText(control.name()));
    set(2, parentName(control));
    set(3, coordinateText(leftFirst ? control.left() : control.top()));
    set(4, coordinateText(leftFirst ? control.top() : control.left()));
}

QString StatementArguments::statement(const Component &component, const QString &opening) const
{
    return creationStatement(component, opening, m_texts, QStringLiteral(")"));
}

} // namespace dd
