// Creation statements of the panel, the group, the folder, the scroll box and the picture.
#include "gen_advpl/coordinates.h"
#include "gen_advpl/formatting.h"
#include "gen_advpl/statement.h"
#include "model/containers.h"

namespace dd {
namespace {

const QString kTrue = QStringLiteral(".T.");
const QString kFalse = QStringLiteral(".F.");

QStringList pageCaptions(const TTFolder &folder)
{
    QStringList captions;
    for (const TTaDialogs *page : folder.pages())
        captions.append(page->caption());
    return captions;
}

} // namespace

QString TTPanel::script() const
{
    const QStringList arguments = {
        controlTop(*this),
        controlLeft(*this),
        doubleQuoted(caption()),
        parentReference(*this),
        QString(),
        kFalse,
        kFalse,
        QString(),
        QString(),
        controlWidth(*this),
        controlHeight(*this),
        kTrue,
        kFalse,
    };
    return wrappedInExecutionLists(*this, creationStatement(*this, QStringLiteral(" := TPanel():New( "), arguments,
                                                            QStringLiteral(" )")));
}

QString TTGroup::script() const
{
    const QStringList arguments = {
        controlTop(*this),
        controlLeft(*this),
        controlBottom(*this),
        controlRight(*this),
        doubleQuoted(caption()),
        parentReference(*this),
        enumName(nClrText()),
        enumName(nClrBack()),
        kTrue,
        kFalse,
    };
    return wrappedInExecutionLists(*this, creationStatement(*this, QStringLiteral(" := TGroup():New( "), arguments,
                                                            QStringLiteral(" )")));
}

// The folder creates its pages from their captions; controls on a page name it by position.
QString TTFolder::script() const
{
    const QStringList arguments = {
        controlTop(*this),
        controlLeft(*this),
        itemArray(pageCaptions(*this)),
        QStringLiteral("{}"),
        parentReference(*this),
        QString(),
        QString(),
        QString(),
        kTrue,
        kFalse,
        controlWidth(*this),
        controlHeight(*this),
        QString(),
    };
    return wrappedInExecutionLists(*this, creationStatement(*this, QStringLiteral(" := TFolder():New( "),
                                                            arguments, QStringLiteral(") ")));
}

// The parent comes first and the height before the width.
QString TTScrollBox::script() const
{
    const QStringList arguments = {
        parentReference(*this),
        controlTop(*this),
        controlLeft(*this),
        controlHeight(*this),
        controlWidth(*this),
        logicalText(vertScrollBar().visible),
        logicalText(horzScrollBar().visible),
        logicalText(borderStyle() == TBorderStyle::bsSingle),
    };
    return wrappedInExecutionLists(*this, creationStatement(*this, QStringLiteral(" := TScrollBox():New( "),
                                                            arguments, QStringLiteral(" )")));
}

QString TTBitmap::script() const
{
    const QStringList arguments = {
        controlTop(*this),
        controlLeft(*this),
        controlWidth(*this),
        controlHeight(*this),
        QString(),
        doubleQuoted(cBmpFile()),
        kFalse,
        parentReference(*this),
        bLClicked(),
        bRClicked(),
        logicalText(lAutoSize()),
        logicalText(stretch()),
        QString(),
        doubleQuoted(cMsg()),
        kTrue,
        bWhen(),
        kTrue,
        bValid(),
        kFalse,
    };
    return wrappedInExecutionLists(*this, creationStatement(*this, QStringLiteral(" := TBitmap():New( "),
                                                            arguments, QStringLiteral(" )")));
}

} // namespace dd
