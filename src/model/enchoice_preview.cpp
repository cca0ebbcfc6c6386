/*
 * Lays out the enchoice's preview from the dictionary's field lines: each used line gives a label
 * and an edit, placed in two columns of 23-pixel rows. Positions come from fixed offsets, and
 * widths from the size text read at a fixed column of the line.
 */
#include "model/enchoice_preview.h"

#include "model/field_lines.h"

namespace dd {
namespace {

constexpr int kFirstRowTop = 5;
constexpr int kRowHeight = 23;
constexpr int kFirstColumnLeft = 5;
constexpr int kSecondColumnLeft = 400;
constexpr int kEditOffset = 100;
constexpr int kEditRaise = 3;
constexpr int kWideEditLimit = 600;
constexpr int kNarrowEditLimit = 250;
constexpr qsizetype kTitleWidth = 12;
constexpr qsizetype kSizeColumn = 27;

// The size columns are compared as text, as the dictionary lines hold them zero-filled.
bool isWide(const QString &line) { return line.mid(kSizeColumn, 2) > QLatin1String("40"); }

int editWidth(const QString &line, bool wide)
{
    // The size is read from column 27 to the end of the line and trimmed; text that is not a
    // number gives 0. For example, "030" gives 30.
    const int size = line.mid(kSizeColumn).trimmed().toInt();
    // This is a text comparison: "003" and above give 10 pixels per unit, and "002" and below give
    // 16. So "030" gives 300 pixels, capped at 250 when the field is narrow.
    const int perUnit = line.mid(kSizeColumn, 3) > QLatin1String("002") ? 10 : 16;
    return std::min(size * perUnit, wide ? kWideEditLimit : kNarrowEditLimit);
}

} // namespace

QList<EnchoicePreviewField> enchoicePreviewLayout(const QStringList &fieldLines)
{
    QList<EnchoicePreviewField> fields;
    int column = 1;
    int y = kFirstRowTop;
    for (const QString &line : fieldLines) {
        if (!isUsedField(line))
            continue;
        // After a second-column field, column is 3, so the next field starts again at the left.
        if (column > 2)
            column = 1;
        EnchoicePreviewField field;
        field.caption = line.left(kTitleWidth);
        field.labelTop = y;
        const bool wide = isWide(line);
        if (column == 1) {
            field.labelLeft = kFirstColumnLeft;
            // A wide field takes the whole row.
            if (wide) {
                // The wide field stays on this row but pushes y down, and column goes to 2 and
                // then to 3, so the next field starts a fresh row at column 1.
                y += kRowHeight;
                column = 2;
            }
        } else {
            if (wide) {
                // A wide field in the second column drops to its own row at the left, and then y
                // advances once more past it.
                y += kRowHeight;
                field.labelTop = y;
                field.labelLeft = kFirstColumnLeft;
            } else {
                field.labelLeft = kSecondColumnLeft;
            }
            y += kRowHeight;
        }
        // Each edit sits 3 pixels above its label and 100 pixels to the right of it.
        field.editTop = field.labelTop - kEditRaise;
        field.editLeft = field.labelLeft + kEditOffset;
        field.editWidth = editWidth(line, wide);
        fields.append(field);
        ++column;
    }
    return fields;
}

} // namespace dd
