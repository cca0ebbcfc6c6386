// Creation statements of the panel, the group, the folder, the scroll box and the picture.
#include "gen_advpl/component_texts.h"
#include "gen_advpl/coordinates.h"
#include "gen_advpl/statement.h"
#include "gen_common/formatting.h"
#include "model/containers.h"

namespace dd {
namespace {

const QString kTrue = QStringLiteral(".T.");
const QString kFalse = QStringLiteral(".F.");

// Captions come in page order; a folder without pages gives an empty list.
QStringList pageCaptions(const TTFolder &folder)
{
    QStringList captions;
    for (const TTaDialogs *page : folder.pages())
        captions.append(page->caption());
    return captions;
}

} // namespace

// Arguments follow the positions of TPanel():New; width and height come late in the list, after
// the unused positions.
QString scriptOf(const TTPanel &panel)
{
    const QStringList arguments = {
        controlTop(panel),
        controlLeft(panel),
        doubleQuoted(panel.caption()),
        parentReference(panel),
        QString(),
        kFalse,
        kFalse,
        QString(),
        QString(),
        controlWidth(panel),
        controlHeight(panel),
        kTrue,
        kFalse,
    };
    return wrappedInExecutionLists(panel, creationStatement(panel, QStringLiteral(" := TPanel():New( "), arguments,
                                                            QStringLiteral(" )")));
}

// Unlike the panel, the group takes bottom and right corners. Top 20 with height 100 gives 10+50,
// a bottom of 060.
QString scriptOf(const TTGroup &group)
{
    const QStringList arguments = {
        controlTop(group),
        controlLeft(group),
        controlBottom(group),
        controlRight(group),
        doubleQuoted(group.caption()),
        parentReference(group),
        enumName(group.nClrText()),
        enumName(group.nClrBack()),
        kTrue,
        kFalse,
    };
    return wrappedInExecutionLists(group, creationStatement(group, QStringLiteral(" := TGroup():New( "), arguments,
                                                            QStringLiteral(" )")));
}

// The folder creates its pages from their captions; controls on a page name it by position.
QString scriptOf(const TTFolder &folder)
{
    // The "{}" is passed literally as the second array.
    const QStringList arguments = {
        controlTop(folder),
        controlLeft(folder),
        itemArray(pageCaptions(folder)),
        QStringLiteral("{}"),
        parentReference(folder),
        QString(),
        QString(),
        QString(),
        kTrue,
        kFalse,
        controlWidth(folder),
        controlHeight(folder),
        QString(),
    };
    return wrappedInExecutionLists(folder, creationStatement(folder, QStringLiteral(" := TFolder():New( "),
                                                             arguments, QStringLiteral(") ")));
}

// The parent comes first and the height before the width.
QString scriptOf(const TTScrollBox &box)
{
    // The two scroll-bar visibility flags and the border style become .T. or .F. Any border style
    // other than bsSingle gives .F.
    const QStringList arguments = {
        parentReference(box),
        controlTop(box),
        controlLeft(box),
        controlHeight(box),
        controlWidth(box),
        logicalText(box.vertScrollBar().visible),
        logicalText(box.horzScrollBar().visible),
        logicalText(box.borderStyle() == TBorderStyle::bsSingle),
    };
    return wrappedInExecutionLists(box, creationStatement(box, QStringLiteral(" := TScrollBox():New( "),
                                                          arguments, QStringLiteral(" )")));
}

// The picture file goes in as a quoted string, and lAutoSize and stretch become logical literals.
QString scriptOf(const TTBitmap &bitmap)
{
    const QStringList arguments = {
        controlTop(bitmap),
        controlLeft(bitmap),
        controlWidth(bitmap),
        controlHeight(bitmap),
        QString(),
        doubleQuoted(bitmap.cBmpFile()),
        kFalse,
        parentReference(bitmap),
        bitmap.bLClicked(),
        bitmap.bRClicked(),
        logicalText(bitmap.lAutoSize()),
        logicalText(bitmap.stretch()),
        QString(),
        doubleQuoted(bitmap.cMsg()),
        kTrue,
        bitmap.bWhen(),
        kTrue,
        bitmap.bValid(),
        kFalse,
    };
    return wrappedInExecutionLists(bitmap, creationStatement(bitmap, QStringLiteral(" := TBitmap():New( "),
                                                             arguments, QStringLiteral(" )")));
}

} // namespace dd
