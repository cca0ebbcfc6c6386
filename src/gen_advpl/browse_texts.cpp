// The browse's texts: the work-area lines and the MsSelect statement, its mark and colour-rule
// declarations, and the function that marks a record.
#include "gen_advpl/component_texts.h"
#include "gen_advpl/coordinates.h"
#include "gen_advpl/statement.h"
#include "gen_common/banners.h"
#include "gen_common/formatting.h"
#include "model/data_controls.h"

namespace dd {
namespace {

// The colour rules continue below the first one, aligned under its opening brace.
const QString kRuleIndent(19, QLatin1Char(' '));

// Each column becomes {"field","","title","picture"}, with an empty second entry, and all columns
// are wrapped in one outer brace pair. An empty column list yields an empty text, which leaves
// that MsSelect argument empty rather than "{}".
QString columnArray(const QList<GridColumn> &columns)
{
    if (columns.isEmpty())
        return {};
    QStringList entries;
    entries.reserve(columns.size());
    for (const GridColumn &column : columns)
        entries.append(QLatin1Char('{') + doubleQuoted(column.fieldName) + QLatin1String(",\"\",")
                       + doubleQuoted(column.title) + QLatin1Char(',') + doubleQuoted(column.picture)
                       + QLatin1Char('}'));
    return QLatin1Char('{') + entries.join(QLatin1Char(',')) + QLatin1Char('}');
}

// The browse takes its corners: control height and width give its bottom and right edges.
QString browseArea(const TTMsSelect &browse)
{
    // For an MsSelect, controlHeight and controlWidth already add the top and left, so this array
    // reads top, left, bottom, right.
    return QLatin1Char('{') + controlTop(browse) + QLatin1Char(',') + controlLeft(browse) + QLatin1Char(',')
        + controlHeight(browse) + QLatin1Char(',') + controlWidth(browse) + QLatin1Char('}');
}

// Each line ends in a carriage return, and DbSetOrder is preceded by an extra one, which leaves an
// empty line between the two. An order of 0 emits no DbSetOrder. A blank alias drops only the
// DbSelectArea line.
QString workAreaLines(const TTMsSelect &browse)
{
    QString text;
    if (!isBlank(browse.alias()))
        text += QLatin1String("DbSelectArea(") + doubleQuoted(browse.alias()) + QLatin1String(")\r");
    if (browse.aliasOrder() != 0)
        text += QLatin1String("\rDbSetOrder(") + QString::number(browse.aliasOrder()) + QLatin1String(")\r");
    return text;
}

// Every line starts with a carriage return so it follows the statement directly. The mark flags
// are set on the inner oBrowse only when lMark is on.
QString followUpLines(const TTMsSelect &browse)
{
    QString text;
    if (!isBlank(browse.bAval()))
        text += QLatin1Char('\r') + browse.name() + QLatin1String(":bAval := ") + browse.bAval();
    if (browse.lMark())
        text += QLatin1Char('\r') + browse.name() + QLatin1String(":oBrowse:lHasMark := ")
            + logicalText(browse.lHasMark()) + QLatin1Char('\r') + browse.name()
            + QLatin1String(":oBrowse:lCanAllmark := ") + logicalText(browse.lCanAllmark());
    return text;
}

} // namespace

// A blank alias only warns; the statement is still produced, with an empty quoted alias.
QString scriptOf(const TTMsSelect &browse)
{
    if (isBlank(browse.alias()))
        browse.warn(QLatin1String("Alias of <") + browse.name() + QLatin1String("> is empty."));
    // Positions are fixed by MsSelect():New, and empty entries hold the unused ones. Code and
    // filter stay quoted, and the mark argument names the Private cMarca declared by varScriptOf.
    QStringList arguments = {
        doubleQuoted(browse.alias()),
        doubleQuoted(browse.cFieldMarca()),
        doubleQuoted(browse.cFiltro()),
        columnArray(browse.columns()),
        QStringLiteral(".F."),
        browse.lMark() ? QStringLiteral("cMarca") : QString(),
        browseArea(browse),
        QString(),
        QString(),
        QLatin1Char(' ') + parentReference(browse),
    };
    // aCores is passed only when at least one colour rule exists, which is also when varScriptOf
    // declares it.
    if (browse.aCores()->size() > 0)
        arguments += {QString(), QStringLiteral("aCores")};
    const QString statement = creationStatement(browse, QStringLiteral(" := MsSelect():New( "), arguments,
                                                QStringLiteral(" ) "));
    // The work area is opened after the ExecBefore lines, which may create it.
    return executionLines(browse.execBefore()) + workAreaLines(browse) + statement + followUpLines(browse)
        + QLatin1Char('\r') + executionLines(browse.execAfter());
}

// cMarca is inserted without quotes, as an expression. Each colour rule becomes
// {"condition","colour"}, with ", ;" and a line break between rules, and later rules are indented
// under the first brace. Two rules give "Private aCores := {{…}, ;", then the indented "{…}}".
QString varScriptOf(const TTMsSelect &browse)
{
    QString text;
    if (browse.lMark() && !isBlank(browse.cMarca()))
        text += QLatin1String("Private cMarca := ") + browse.cMarca();
    const QList<CollectionItem *> &rules = browse.aCores()->items();
    if (rules.isEmpty())
        return text;
    text += QLatin1String("\rPrivate aCores := {");
    for (qsizetype k = 0; k < rules.size(); ++k) {
        // Every item of aCores must be a TaCor, since the cast is not checked.
        const auto *rule = static_cast<const TaCor *>(rules[k]);
        if (k > 0)
            text += kRuleIndent;
        text += QLatin1Char('{') + doubleQuoted(rule->cCondition()) + QLatin1Char(',')
            + doubleQuoted(enumName(rule->cResource())) + QLatin1Char('}');
        if (k + 1 < rules.size())
            text += QLatin1String(", ;\r");
    }
    return text + QLatin1Char('}');
}

// Only a marked browse gets this function, named after the alias: alias SA1 gives SA1Mark(). The
// function tests the mark field with IsMark against cMarca. Then, under RecLock, it writes either
// two spaces or cMarca into the alias's MARCA field and unlocks.
QString staticScriptOf(const TTMsSelect &browse)
{
    if (!browse.lMark())
        return {};
    const QString a = browse.alias();
    QStringList lines = functionBanner(a + QLatin1String("Mark() - Funcao para marcar o MsSelect"));
    lines += {
        QLatin1String("Static Function ") + a + QLatin1String("Mark()"),
        QString(),
        QLatin1String("Local lDesMarca := ") + a + QLatin1String("->(IsMark(") + doubleQuoted(browse.cFieldMarca())
            + QLatin1String(", cMarca))"),
        QString(),
        QLatin1String("RecLock(") + doubleQuoted(a) + QLatin1String(", .F.)"),
        QStringLiteral("if lDesmarca"),
        QLatin1String("   ") + a + QLatin1String("->MARCA := \"  \""),
        QStringLiteral("else"),
        QLatin1String("   ") + a + QLatin1String("->MARCA := cMarca"),
        QStringLiteral("endif"),
        QString(),
        QString(),
        a + QLatin1String("->(MsUnlock())"),
        QString(),
        QStringLiteral("return"),
    };
    // The function's lines are joined with carriage returns, like every other text in this file.
    return lines.join(QLatin1Char('\r'));
}

} // namespace dd
