/*
 * Converts the model's pixel geometry into the three-digit coordinates used in statements. Every
 * value is halved and zero-filled to three digits. A control whose direct parent is a TGroup is
 * shifted by the group's top and left before halving. For an MsSelect, height and width become
 * bottom and right edges by adding top and left. A get's height loses 2 and the dialog's gains 3.
 */
#include "gen_advpl/coordinates.h"

#include "gen_common/formatting.h"
#include "model/containers.h"
#include "model/data_controls.h"
#include "model/dialog.h"
#include "model/text_controls.h"

namespace dd {
namespace {

constexpr int kDigits = 3;

const TTGroup *enclosingGroup(const Control &control)
{
    return qobject_cast<const TTGroup *>(control.parentControl());
}

// Only a direct TGroup parent counts. Top 30 in a group at 20, with offset 4, gives 25+4, written
// as 029.
int topValue(const Control &control, int offset)
{
    const TTGroup *group = enclosingGroup(control);
    return halved(control.top() + (group ? group->top() : 0)) + offset;
}

int leftValue(const Control &control, int offset)
{
    const TTGroup *group = enclosingGroup(control);
    return halved(control.left() + (group ? group->left() : 0)) + offset;
}

bool takesCorners(const Control &control) { return qobject_cast<const TTMsSelect *>(&control) != nullptr; }

// The corrections apply after halving: a get of height 24 gives 12-2, written as 010.
int heightValue(const Control &control)
{
    int height = halved(control.height());
    if (takesCorners(control))
        return topValue(control, 0) + height;
    if (qobject_cast<const TTGet *>(&control))
        height -= 2;
    else if (qobject_cast<const TTMSDialog *>(&control))
        height += 3;
    return height;
}

int widthValue(const Control &control, int offset)
{
    const int width = halved(control.width()) + offset;
    return takesCorners(control) ? leftValue(control, 0) + width : width;
}

} // namespace

// Integer division truncates toward zero, so 25 gives 12 and -3 gives -1.
int halved(int pixels) { return pixels / 2; }

QString controlTop(const Control &control, int offset) { return zeroFilled(topValue(control, offset), kDigits); }

QString controlLeft(const Control &control, int offset) { return zeroFilled(leftValue(control, offset), kDigits); }

QString controlHeight(const Control &control) { return zeroFilled(heightValue(control), kDigits); }

QString controlWidth(const Control &control, int offset) { return zeroFilled(widthValue(control, offset), kDigits); }

// Top 20 with height 100 gives 10+50, written as 060.
QString controlBottom(const Control &control)
{
    return zeroFilled(topValue(control, 0) + heightValue(control), kDigits);
}

QString controlRight(const Control &control)
{
    return zeroFilled(leftValue(control, 0) + widthValue(control, 0), kDigits);
}

} // namespace dd
