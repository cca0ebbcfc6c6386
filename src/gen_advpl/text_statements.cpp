// Creation statements of the label, the one-line get and the multi-line get.
#include "gen_advpl/component_texts.h"
#include "gen_advpl/coordinates.h"
#include "gen_advpl/statement.h"
#include "gen_common/formatting.h"
#include "model/text_controls.h"

namespace dd {
namespace {

// Logical literals for the fixed flag arguments of the statements below.
const QString kTrue = QStringLiteral(".T.");
const QString kFalse = QStringLiteral(".F.");

// A blank variable leaves the get unbound, whatever the block holds.
QString boundSetGet(const Control &control)
{
    // A get with a set-get block but a blank cVariable is given an empty argument, so the block is
    // dropped.
    return isBlank(control.cVariable()) ? QString() : control.bSetGet();
}

} // namespace

// The caption is wrapped in a code block that returns the quoted caption. Width is passed before
// height, and a label gets no disabling line.
QString scriptOf(const TTSay &say)
{
    const QStringList arguments = {
        controlTop(say),
        controlLeft(say),
        QLatin1String("{||") + doubleQuoted(say.caption()) + QLatin1Char('}'),
        parentReference(say),
        QString(),
        fontReference(say.oFont()),
        kFalse,
        kFalse,
        kFalse,
        kTrue,
        enumName(say.nClrText()),
        enumName(say.nClrBack()),
        controlWidth(say),
        controlHeight(say),
    };
    return wrappedInExecutionLists(say, creationStatement(say, QStringLiteral(" := TSay():New( "), arguments,
                                                          QStringLiteral(")")));
}

QString scriptOf(const TTGet &get)
{
    // The order follows TGet():New. cVariable appears both in the bound block and quoted as the
    // last named argument, and the ",,)" suffix leaves two further arguments empty.
    const QStringList arguments = {
        controlTop(get),
        controlLeft(get),
        boundSetGet(get),
        parentReference(get),
        controlWidth(get),
        controlHeight(get),
        quotedText(get.picture()),
        get.bValid(),
        enumName(get.nClrText()),
        enumName(get.nClrBack()),
        fontReference(get.oFont()),
        QString(),
        QString(),
        kTrue,
        doubleQuoted(get.cMsg()),
        QString(),
        get.bWhen(),
        logicalText(get.lCenter()),
        logicalText(get.lRight()),
        get.bChange(),
        logicalText(get.lReadOnly()),
        logicalText(get.lPassword()),
        doubleQuoted(get.cF3()),
        doubleQuoted(get.cVariable()),
    };
    const QString statement = creationStatement(get, QStringLiteral(" := TGet():New( "), arguments,
                                                QStringLiteral(",,)"));
    // The disabling line is part of the wrapped statement, so Disable() runs before the ExecAfter
    // lines.
    return wrappedInExecutionLists(get, statement + disablingLine(get));
}

QString scriptOf(const TTMultiGet &memo)
{
    // The same pattern as the get, with fewer arguments. The fixed .F. and .T. values fill
    // positions the designer has no property for.
    const QStringList arguments = {
        controlTop(memo),
        controlLeft(memo),
        boundSetGet(memo),
        parentReference(memo),
        controlWidth(memo),
        controlHeight(memo),
        fontReference(memo.oFont()),
        QString(),
        enumName(memo.nClrText()),
        enumName(memo.nClrBack()),
        QString(),
        kTrue,
        doubleQuoted(memo.cMsg()),
        QString(),
        memo.bWhen(),
        kFalse,
        kFalse,
        logicalText(memo.lReadOnly()),
        memo.bValid(),
        memo.bChange(),
        kFalse,
    };
    const QString statement = creationStatement(memo, QStringLiteral(" := TMultiGet():New( "), arguments,
                                                QStringLiteral(",,  )"));
    return wrappedInExecutionLists(memo, statement + disablingLine(memo));
}

} // namespace dd
