/*
 * Produces the static function for two component kinds, a temporary work table and a question
 * group, choosing by the component's run-time class and returning empty text for any other. Each
 * builder starts from a banner, appends the function's lines and finishes through functionText.
 * The table function declares the field array, creates the work file, opens it under the alias and
 * may index it. The question-group function emits one PutSx1 call per question, numbered from 1,
 * with its help lines gathered just before it.
 */
#include "gen_advpl/static_functions.h"

#include "gen_common/banners.h"
#include "gen_common/formatting.h"
#include "model/data_controls.h"

namespace dd {
namespace {

// Field sizes and precisions are filled to three digits: a size of 8 gives "008".
constexpr int kDigits = 3;
constexpr int kFieldNameWidth = 10;
// The group is padded to six characters in PutSx1's first argument. Questions are numbered with
// two digits, so the third is "03" and its parameter mv_par03.
constexpr int kGroupWidth = 6;
constexpr int kQuestionDigits = 2;

// The quoted field name in a column of ten, never cut: a cut name would leave the quote open.
QString fieldNameColumn(const QString &field)
{
    const QString quoted = doubleQuoted(field);
    // "NOME" quoted is six characters and is padded to ten. A quoted name of ten or more is kept
    // whole, which only widens that row.
    return quoted.size() >= kFieldNameWidth ? quoted : paddedName(quoted, kFieldNameWidth);
}

// The function's lines, then "Return" and an empty line. A final break adds no line when the
// program splits the text, so the empty line takes a second break.
QString functionText(QStringList lines)
{
    lines += {QStringLiteral("Return"), QString(), QString()};
    return lines.join(QLatin1Char('\r'));
}

// "ftCaracter" gives "C", "ftNumeric" "N": the letter after the "ft".
QString fieldTypeLetter(TTField type) { return enumName(type).mid(2, 1); }

QString tableFunction(const TTCriaTrab &table)
{
    const QString t = table.name();
    QStringList lines = functionBanner(t + QLatin1String("() - Cria temporario para o Alias: ") + table.cAlias());
    lines += {QLatin1String("Static Function ") + t + QLatin1String("()"), QString(), QStringLiteral("Local aFds := {}"),
              QStringLiteral("Local cTmp"), QString()};
    for (const CollectionItem *item : table.aFields()->items()) {
        const auto *field = static_cast<const TaField *>(item);
        lines.append(QLatin1String("Aadd( aFds , {") + fieldNameColumn(field->cField()) + QLatin1Char(',')
                     + doubleQuoted(fieldTypeLetter(field->cType())) + QLatin1Char(',')
                     + zeroFilled(field->nSize(), kDigits) + QLatin1Char(',')
                     + zeroFilled(field->nPrecision(), kDigits) + QLatin1String("} )"));
    }
    lines += {QString(), QStringLiteral("cTmp := CriaTrab( aFds, .T. )"),
              QLatin1String("Use (cTmp) Alias ") + table.cAlias() + QLatin1String(" New Exclusive")};
    // The Index line appears only for non-blank index fields and brings its own empty line.
    // Without it, the Use line is the last before Return.
    if (!isBlank(table.indexFields()))
        lines += {QLatin1String("Index On ") + table.indexFields() + QLatin1String(" To (cTmp)"), QString()};
    return functionText(lines);
}

// k is the question's 1-based position. mv_ch takes it bare (mv_ch3), while the order and mv_par
// take two digits (03, mv_par03). The type is the first letter of its enum name. The fixed
// positions of item 1, conteudo and items 2 to 5 follow PutSx1's argument order.
QString putSx1Line(const TTPergunte &group, const TPerg &question, int k)
{
    const QString none = quotedText(QString());
    const QStringList arguments = {
        quotedText(paddedName(group.cGrupo(), kGroupWidth)),
        quotedText(zeroFilled(k, kQuestionDigits)),
        quotedText(question.pergunta()),
        none,
        none,
        quotedText(QLatin1String("mv_ch") + QString::number(k)),
        quotedText(enumName(question.tipo()).left(1)),
        QString::number(question.tamanho()),
        QString::number(question.decimal()),
        QString::number(question.preSelecao()),
        quotedText(QString(questionObjectLetter(question.objeto()))),
        quotedText(question.validacao()),
        quotedText(question.f3()),
        none,
        none,
        quotedText(QLatin1String("mv_par") + zeroFilled(k, kQuestionDigits)),
        quotedText(question.item(1)),
        none,
        none,
        quotedText(question.conteudo()),
        quotedText(question.item(2)),
        none,
        none,
        quotedText(question.item(3)),
        none,
        none,
        quotedText(question.item(4)),
        none,
        none,
        quotedText(question.item(5)),
        none,
        none,
        QStringLiteral("aHelpPor"),
        QStringLiteral("{}"),
        QStringLiteral("{}"),
    };
    return QLatin1String("PutSx1( ") + arguments.join(QLatin1Char(',')) + QLatin1String(" )");
}

QString questionGroupFunction(const TTPergunte &group)
{
    const QString p = group.name();
    QStringList lines = functionBanner(p + QLatin1String("() - Cria grupo de Perguntas."));
    lines += {QLatin1String("Static Function ") + p + QLatin1String("()"), QString(),
              QStringLiteral("Local aHelpPor := {}"), QString()};
    int k = 0;
    for (const CollectionItem *item : group.pergs()->items()) {
        const auto *question = static_cast<const TPerg *>(item);
        // Help lines are appended to aHelpPor just before the question's PutSx1 call, which passes
        // aHelpPor.
        const QStringList help = question->help();
        for (const QString &line : help)
            lines.append(QLatin1String("AADD(aHelpPor,") + doubleQuoted(line) + QLatin1String(" )"));
        lines.append(putSx1Line(group, *question, ++k));
        // aHelpPor is cleared only after a question that added help, since it was already empty
        // otherwise. This keeps one question's help out of the next.
        if (!help.isEmpty())
            lines.append(QStringLiteral("aHelpPor := {}"));
    }
    // This extra empty string puts a blank line before the Return that functionText adds.
    lines.append(QString());
    return functionText(lines);
}

} // namespace

QString staticFunctionOf(const Component *component)
{
    if (const auto *table = qobject_cast<const TTCriaTrab *>(component))
        return tableFunction(*table);
    if (const auto *group = qobject_cast<const TTPergunte *>(component))
        return questionGroupFunction(*group);
    return {};
}

} // namespace dd
