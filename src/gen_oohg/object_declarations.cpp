/*
 * Packs the object names into "Private" declaration lines. Names are appended with a comma each
 * until the pending line reaches 100 characters; then it is written without its last comma and a
 * new line is started. The section banner comes before the first name only, so no names give no
 * lines.
 */
#include "gen_oohg/object_declarations.h"

#include "gen_common/banners.h"
#include "gen_common/formatting.h"

namespace dd {
namespace {

constexpr qsizetype kLineLength = 100;

QString withoutTrailingComma(const QString &line) { return line.chopped(1); }

} // namespace

QStringList objectDeclarations(const QStringList &names)
{
    QStringList lines;
    QString pending;
    for (const QString &name : names) {
        if (isBlank(pending)) {
            lines += sectionBanner(QStringLiteral("Declaração de Variaveis Private dos Objetos"));
            pending = QLatin1String("Private ") + name + QLatin1Char(',');
        } else if (pending.trimmed().size() < kLineLength) {
            pending += name + QLatin1Char(',');
        } else {
            lines.append(withoutTrailingComma(pending));
            pending = QLatin1String("Private ") + name + QLatin1Char(',');
        }
    }
    if (!pending.isEmpty())
        lines.append(withoutTrailingComma(pending));
    return lines;
}

} // namespace dd
