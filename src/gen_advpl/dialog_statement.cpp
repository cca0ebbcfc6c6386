// The creation statement of the root dialog. The dialog takes screen pixels, unhalved.
#include "gen_advpl/component_texts.h"
#include "gen_advpl/statement.h"
#include "gen_common/formatting.h"
#include "model/dialog.h"
#include "model/enchoice_bar.h"

namespace dd {
namespace {

constexpr int kDigits = 3;
// MSDialog takes its bottom-right corner without the frame the designer shows.
constexpr int kCaptionHeight = 25;
constexpr int kFrameWidth = 5;

QString barButtonList(const TTEnchoiceBar &bar)
{
    QStringList entries;
    for (const CollectionItem *item : bar.aButtons()->items()) {
        const auto *button = static_cast<const TaButton *>(item);
        entries.append(QLatin1Char('{') + quotedText(enumName(button->cBitmap())) + QLatin1Char(',')
                       + button->bBlock() + QLatin1Char(',') + quotedText(button->cMensagem()) + QLatin1Char('}'));
    }
    return QLatin1Char('{') + entries.join(QLatin1Char(',')) + QLatin1Char('}');
}

// The bar is installed when the dialog is initialised, so it is a line of the dialog's own.
QString enchoiceBarLine(const TTMSDialog &root)
{
    const auto *bar = qobject_cast<const TTEnchoiceBar *>(root.enchoiceBar());
    if (!bar)
        return {};
    return QLatin1Char('\r') + root.name() + QLatin1String(":bInit := {||EnchoiceBar(") + root.name()
        + QLatin1Char(',') + bar->bOk() + QLatin1Char(',') + bar->bCancela() + QLatin1Char(',')
        + logicalText(bar->lMensApag()) + QLatin1Char(',') + barButtonList(*bar) + QLatin1String(")}");
}

} // namespace

QString scriptOf(const TTMSDialog &root)
{
    const QStringList arguments = {
        zeroFilled(root.top(), kDigits),
        zeroFilled(root.left(), kDigits),
        zeroFilled(root.top() + root.height() - kCaptionHeight, kDigits),
        zeroFilled(root.left() + root.width() - kFrameWidth, kDigits),
        doubleQuoted(root.caption()),
        QString(),
        QString(),
        QStringLiteral(".F."),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        QStringLiteral(".T."),
        QString(),
        fontReference(root.oFont()),
        QStringLiteral(".T."),
    };
    const QString statement = creationStatement(root, QStringLiteral(" := MSDialog():New( "), arguments,
                                                QStringLiteral(" )"));
    return wrappedInExecutionLists(root, statement + enchoiceBarLine(root));
}

} // namespace dd
