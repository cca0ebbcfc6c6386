// Pictures of the component classes: each toolkit kind is a small drawing of the control,
// and every class built on that kind shares it.
#include <QPainterPath>

#include "pictures.h"

namespace {

using Draw = std::function<void(QPainter &, const QRectF &)>;

using namespace tone;

// Draws a white box with a 1-pixel ink outline. Callers give edges on .5 coordinates, so under
// antialiasing the 1-pixel pen covers one pixel row instead of blurring across two.
void field(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(kField);
    p.drawRect(r);
}

// Draws the grey-outlined, face-coloured tile with corner radius 2. It is shared by the button,
// bit button, panel, vars, functions and container drawings.
void raised(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    p.setBrush(kFace);
    p.drawRoundedRect(r, 2, 2);
}

// Sets font and pen on every call, so it leaves the painter with a plain pen of the ink colour.
// Later strokes in the same drawing inherit that pen, as kEdit's caret does. The size is truncated
// to whole pixels, so 20 stays 20 and 9.5 would become 9.
void text(QPainter &p, const QRectF &r, const QString &s, QColor ink, double size, bool bold = true)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(int(size));
    font.setBold(bold);
    p.setFont(font);
    p.setPen(ink);
    p.drawText(r, Qt::AlignCenter, s);
}

// Draws count horizontal strokes, step apart from top downward. Every odd stroke ends 4 pixels
// short on the right, so the rows look like ragged text. For example, lines(p, 5, 18, 8, 4, 4)
// draws rows at y 8, 12, 16 and 20 ending at x 18, 14, 18 and 14. With a count of 1 the step is
// never used. It leaves a 1.5-wide pen set on the painter.
void lines(QPainter &p, double left, double right, double top, int count, double step)
{
    p.setPen(QPen(kInk, 1.5));
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(left, top + i * step), QPointF(right - (i % 2) * 4, top + i * step));
}

// The drawings, on a 28 x 28 square.
const Draw kLabel = [](QPainter &p, const QRectF &r) { text(p, r, QStringLiteral("A"), kInk, 20); };
// From here on the drawings ignore the rectangle they receive and use fixed coordinates. These fit
// only because controlPictures gives every recipe size 28. The caret stroke below uses the pen
// that text() left behind.
const Draw kEdit = [](QPainter &p, const QRectF &) {
    field(p, {2.5, 8.5, 23, 11});
    text(p, {3, 8, 14, 12}, QStringLiteral("ab"), kInk, 8);
    p.drawLine(QPointF(18.5, 10.5), QPointF(18.5, 17.5));
};
// The face-coloured strip is a scrollbar. It starts at x 20, past the text rows that end at x 18,
// and it stays inside the field's outline.
const Draw kMemo = [](QPainter &p, const QRectF &) {
    field(p, {2.5, 3.5, 23, 21});
    lines(p, 5, 18, 8, 4, 4);
    p.fillRect(QRectF(20, 4, 5, 20), kFace);
};
const Draw kButton = [](QPainter &p, const QRectF &) {
    raised(p, {2.5, 7.5, 23, 13});
    text(p, {2, 7, 24, 14}, QStringLiteral("OK"), kInk, 9);
};
// Same tile as kButton, with a larger coloured glyph in place of the caption.
const Draw kBitButton = [](QPainter &p, const QRectF &) {
    raised(p, {2.5, 7.5, 23, 13});
    text(p, {2, 7, 24, 14}, QStringLiteral("\u2713"), kGreen, 12);
};
// A count of 1 with step 0 draws one stroke, which stands for the caption beside the box.
const Draw kCheckBox = [](QPainter &p, const QRectF &) {
    field(p, {3.5, 8.5, 11, 11});
    text(p, {3, 8, 12, 12}, QStringLiteral("\u2713"), kGreen, 11);
    lines(p, 17, 26, 14, 1, 0);
};
// The face-coloured area inside the field's right end is the drop button. The triangle is filled
// with ink and outlined with the pen field() left. The caption stroke stops at x 15, short of the
// button at x 17.
const Draw kComboBox = [](QPainter &p, const QRectF &) {
    field(p, {2.5, 8.5, 23, 11});
    p.fillRect(QRectF(17, 9, 8, 10), kFace);
    p.setBrush(kInk);
    p.drawPolygon(QPolygonF({QPointF(18.5, 12), QPointF(23.5, 12), QPointF(21, 16)}));
    lines(p, 5, 15, 14, 1, 0);
};
// The blue band from y 10 to 15 marks the selected row. One row sits above it at y 7 and two below
// at y 18 and 22.
const Draw kListBox = [](QPainter &p, const QRectF &) {
    field(p, {3.5, 3.5, 21, 21});
    p.fillRect(QRectF(4, 10, 20, 5), kBlue);
    lines(p, 6, 21, 7, 1, 0);
    lines(p, 6, 21, 18, 2, 4);
};
// Draws two radio circles 8 pixels apart, and only the first gets the inner ink dot. The brush is
// set back to the field colour on each pass because the dot leaves it set to ink.
const Draw kRadioGroup = [](QPainter &p, const QRectF &) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(2.5, 4.5, 23, 20));
    for (int i = 0; i < 2; ++i) {
        p.setBrush(kField);
        p.drawEllipse(QRectF(6, 8.5 + i * 8, 6, 6));
        if (i == 0) {
            p.setBrush(kInk);
            p.drawEllipse(QRectF(7.5, 10, 3, 3));
        }
        lines(p, 14, 23, 11.5 + i * 8, 1, 0);
    }
};
// The translucent black rectangle, offset 2.5 pixels down and right, is painted first as the
// menu's shadow. The field drawn next covers all of it except the offset edge.
const Draw kPopupMenu = [](QPainter &p, const QRectF &) {
    p.fillRect(QRectF(7, 6, 18, 20), QColor(0, 0, 0, 60));
    field(p, {4.5, 3.5, 18, 20});
    p.fillRect(QRectF(5, 10, 17, 5), kBlue);
    lines(p, 7, 20, 7, 1, 0);
    lines(p, 7, 20, 18, 2, 3.5);
};
const Draw kPanel = [](QPainter &p, const QRectF &) { raised(p, {2.5, 5.5, 23, 17}); };
// The white patch is painted over the frame's top edge at y 8.5, so the caption appears to break
// the border.
const Draw kGroupBox = [](QPainter &p, const QRectF &) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(2.5, 8.5, 23, 16));
    p.fillRect(QRectF(5, 4, 12, 8), Qt::white);
    text(p, {5, 3, 12, 10}, QStringLiteral("Gr"), kBlue, 7);
};
// Order matters here. The back tab is drawn first so the page and front tab overlap its edge. The
// final fillRect erases the page's top border under the front tab, joining that tab to the page.
const Draw kPageControl = [](QPainter &p, const QRectF &) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(kFace);
    p.drawRect(QRectF(11.5, 4.5, 8, 6));
    p.setBrush(kField);
    p.drawRect(QRectF(2.5, 9.5, 23, 15));
    p.drawRect(QRectF(2.5, 3.5, 9, 6));
    p.fillRect(QRectF(3, 9, 8, 2), kField);
};
// Uses the same tab-joining step as kPageControl, with one wider tab and two text rows on the
// page.
const Draw kTabSheet = [](QPainter &p, const QRectF &) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(kField);
    p.drawRect(QRectF(2.5, 9.5, 23, 15));
    p.drawRect(QRectF(2.5, 3.5, 11, 6));
    p.fillRect(QRectF(3, 9, 10, 2), kField);
    lines(p, 6, 20, 15, 2, 4);
};
// Draws the right and bottom scrollbar strips with grey thumbs. Each strip stops at 20, so the
// bottom-right corner square stays field-coloured.
const Draw kScrollBox = [](QPainter &p, const QRectF &) {
    field(p, {2.5, 2.5, 23, 23});
    p.fillRect(QRectF(20, 3, 5, 17), kFace);
    p.fillRect(QRectF(3, 20, 17, 5), kFace);
    p.fillRect(QRectF(21, 6, 3, 6), QColor(0x90, 0x90, 0x90));
    p.fillRect(QRectF(6, 21, 6, 3), QColor(0x90, 0x90, 0x90));
};
// With NoPen, the sun and hills have no outline. The hill polygon's base at y 23 is the bottom
// edge of the sky fill (5 + 18).
const Draw kImage = [](QPainter &p, const QRectF &) {
    field(p, {2.5, 4.5, 23, 19});
    p.fillRect(QRectF(3, 5, 22, 18), QColor(0xBF, 0xDF, 0xFF));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xC8, 0x00));
    p.drawEllipse(QRectF(17, 7, 5, 5));
    p.setBrush(kGreen);
    p.drawPolygon(QPolygonF({QPointF(3, 23), QPointF(11, 11), QPointF(17, 19), QPointF(20, 16), QPointF(25, 23)}));
};
// Draws three rows 6.5 pixels apart, each a caption stroke beside an entry box. The middle box (i
// == 1) is 4 pixels narrower. The pen is reset because lines() leaves a 1.5-wide pen.
const Draw kEnchoice = [](QPainter &p, const QRectF &) {
    field(p, {1.5, 2.5, 25, 23});
    for (int i = 0; i < 3; ++i) {
        lines(p, 4, 10, 7.5 + i * 6.5, 1, 0);
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(0xF0, 0xF0, 0xF0));
        p.drawRect(QRectF(12.5, 5.5 + i * 6.5, 11 - (i % 2) * 4, 4));
    }
};
// Places three glyphs in 8-pixel cells across the bar, at x 2, 10 and 18.
const Draw kEnchoiceBar = [](QPainter &p, const QRectF &) {
    field(p, {1.5, 8.5, 25, 11});
    text(p, {2, 8, 8, 12}, QStringLiteral("\u26B2"), kBlue, 9);
    text(p, {10, 8, 8, 12}, QStringLiteral("\u2713"), kGreen, 9);
    text(p, {18, 8, 8, 12}, QStringLiteral("\u2717"), kRed, 9);
};
// The face strip from y 5 to 9 is the header. The grey row rules at 9.5, 14.5 and 19.5 and the
// column rules at 10.5 and 18.5 stay inside the field's outline.
const Draw kGrid = [](QPainter &p, const QRectF &) {
    field(p, {2.5, 4.5, 23, 19});
    p.fillRect(QRectF(3, 5, 22, 4), kFace);
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1));
    for (double y : {9.5, 14.5, 19.5})
        p.drawLine(QPointF(3, y), QPointF(25, y));
    for (double x : {10.5, 18.5})
        p.drawLine(QPointF(x, 5), QPointF(x, 23));
};
// The dotted connectors are drawn before the boxes so the boxes cover their ends. Only the root
// box, the one with x below 10, is filled blue.
const Draw kTreeView = [](QPainter &p, const QRectF &) {
    p.setPen(QPen(kInk, 1, Qt::DotLine));
    p.drawLine(QPointF(7.5, 8), QPointF(7.5, 21.5));
    p.drawLine(QPointF(7.5, 14.5), QPointF(13, 14.5));
    p.drawLine(QPointF(7.5, 21.5), QPointF(13, 21.5));
    p.setPen(QPen(kInk, 1));
    for (QPointF at : {QPointF(4.5, 3.5), QPointF(13.5, 11.5), QPointF(13.5, 18.5)}) {
        p.setBrush(at.x() < 10 ? kBlue : kField);
        p.drawRect(QRectF(at, QSizeF(6, 5)));
    }
    lines(p, 21, 26, 14.5, 1, 0);
};
// Builds a cylinder. The body path runs down the left side, along the lower half of an ellipse,
// and up the right side. It is filled as if closed across the top, and the top ellipse then covers
// that edge. arcTo takes degrees, while drawArc takes sixteenths of a degree, hence 180 * 16.
const Draw kTable = [](QPainter &p, const QRectF &) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(0xD8, 0xE6, 0xF5));
    QPainterPath can;
    can.moveTo(5, 7);
    can.lineTo(5, 21);
    can.arcTo(QRectF(5, 17, 18, 8), 180, 180);
    can.lineTo(23, 7);
    p.drawPath(can);
    p.drawEllipse(QRectF(5, 3, 18, 8));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(5, 10, 18, 8), 180 * 16, 180 * 16);
};
const Draw kQuestions = [](QPainter &p, const QRectF &) {
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawEllipse(QRectF(3, 3, 22, 22));
    text(p, {3, 3, 22, 22}, QStringLiteral("?"), Qt::white, 15);
};
// The two letters' rectangles overlap, so the small letter sits against the large one.
const Draw kFont = [](QPainter &p, const QRectF &) {
    text(p, {1, 2, 17, 24}, QStringLiteral("A"), kBlue, 19);
    text(p, {14, 9, 13, 17}, QStringLiteral("a"), kRed, 13);
};
// kVars and kFunctions share one tile and differ only in caption and colour.
const Draw kVars = [](QPainter &p, const QRectF &) {
    raised(p, {1.5, 5.5, 25, 17});
    text(p, {1, 5, 26, 17}, QStringLiteral("x="), kBlue, 11);
};
const Draw kFunctions = [](QPainter &p, const QRectF &) {
    raised(p, {1.5, 5.5, 25, 17});
    text(p, {1, 5, 26, 17}, QStringLiteral("f()"), kGreen, 10);
};
// The pointer is filled with ink and outlined in white.
const Draw kArrow = [](QPainter &p, const QRectF &) {
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(kInk);
    p.drawPolygon(QPolygonF({QPointF(9, 4), QPointF(9, 21), QPointF(13, 17), QPointF(16, 24), QPointF(19, 23),
                              QPointF(16, 16), QPointF(21, 16)}));
};
// Draws three faces of a cube, lightest on top and darker at the sides, all meeting at (14, 14).
const Draw kComponent = [](QPainter &p, const QRectF &) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(0xC8, 0xC8, 0xC8));
    p.drawPolygon(QPolygonF({QPointF(14, 4), QPointF(24, 9), QPointF(14, 14), QPointF(4, 9)}));
    p.setBrush(QColor(0xA0, 0xA0, 0xA0));
    p.drawPolygon(QPolygonF({QPointF(4, 9), QPointF(14, 14), QPointF(14, 25), QPointF(4, 20)}));
    p.setBrush(QColor(0x80, 0x80, 0x80));
    p.drawPolygon(QPolygonF({QPointF(14, 14), QPointF(24, 9), QPointF(24, 20), QPointF(14, 25)}));
};
const Draw kContainer = [](QPainter &p, const QRectF &) {
    raised(p, {2.5, 2.5, 23, 23});
    p.setPen(QPen(kInk, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(6.5, 6.5, 15, 15));
};

// Each drawing under the toolkit kind's name and the names of the classes built on it.
const std::pair<Draw, const char *> kKinds[] = {
    {kLabel, "TLABEL TTSAY THLABEL"},
    {kEdit, "TEDIT TTGET THEDIT"},
    {kMemo, "TMEMO TTMULTIGET THEDITRICH"},
    {kButton, "TBUTTON TTBUTTON THBUTTON"},
    {kBitButton, "TBITBTN TTSBUTTON"},
    {kCheckBox, "TCHECKBOX TTCHECKBOX THCHECKBOX"},
    {kComboBox, "TCOMBOBOX TTCOMBOBOX THCOMBOBOX"},
    {kListBox, "TLISTBOX TTLISTBOX THLISTBOX"},
    {kRadioGroup, "TRADIOGROUP TTRADMENU THRADIOGROUP"},
    {kPopupMenu, "TPOPUPMENU TTPOPUPMENU"},
    {kPanel, "TPANEL TTPANEL"},
    {kGroupBox, "TGROUPBOX TTGROUP THFRAME"},
    {kPageControl, "TPAGECONTROL TTFOLDER THTAB"},
    {kTabSheet, "TTABSHEET TTADIALOGS THPAGE"},
    {kScrollBox, "TSCROLLBOX TTSCROLLBOX"},
    {kImage, "TIMAGE TTBITMAP THIMAGE"},
    {kEnchoice, "TTENCHOICE"},
    {kEnchoiceBar, "TTENCHOICEBAR"},
    {kGrid, "TDBGRID TTMSSELECT TTMSNEWGETDADOS THBROWSE"},
    {kTreeView, "TTREEVIEW TTDBTREE THTREE"},
    {kTable, "TDBF TTCRIATRAB"},
    {kQuestions, "TTPERGUNTE"},
    {kFont, "TTOFONT"},
    {kVars, "TTVARS"},
    {kFunctions, "TTFUNCTIONS"},
    {kArrow, "EDITMODE"},
    {kComponent, "TCOMPONENT"},
    {kContainer, "CONTAINER"},
};

} // namespace

// Splits each kKinds name string on single spaces and gives every name its own 28-pixel recipe
// with the kind's drawing. For example, "TLABEL TTSAY THLABEL" yields three recipes. split keeps
// empty parts, so a doubled space would add a recipe with an empty name.
QList<PictureRecipe> controlPictures()
{
    QList<PictureRecipe> recipes;
    for (const auto &[draw, names] : kKinds)
        for (const QString &name : QString::fromLatin1(names).split(QLatin1Char(' ')))
            recipes.append({name, 28, draw});
    return recipes;
}
