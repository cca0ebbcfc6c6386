/*
 * A floating tool window of ten buttons. Each click sends one alignRequested signal with the
 * horizontal and vertical choices from that button's table entry; the palette moves nothing
 * itself. Its context menu offers three actions created once in the constructor. Stay on top and
 * show hints are checkable and start checked, to match the window flag and the tooltips the
 * constructor sets. Hide closes the window. Buttons are found again later by object name, which
 * setHintsShown depends on.
 */
#include "app/surface/alignment_palette.h"

#include <QContextMenuEvent>
#include <QGridLayout>
#include <QMenu>
#include <QToolButton>

namespace dd::gui {

namespace {

// One button's table entry. Its hint serves as both tooltip and object name, and the axis it does
// not act on is NoChange.
struct PaletteButton {
    const char *hint;
    const char *glyph;
    AlignH horizontal;
    AlignV vertical;
};

// Top row horizontal, bottom row vertical, as the hints say.
constexpr PaletteButton kButtons[10] = {
    {"Align left edges", "|\u2190", AlignH::LeftSides, AlignV::NoChange},
    {"Align horizontal centers", "\u2194", AlignH::Centers, AlignV::NoChange},
    {"Center horizontally in window", "\u21d4", AlignH::CenterInWindow, AlignV::NoChange},
    {"Space equally, horizontally", "\u2026", AlignH::SpaceEqually, AlignV::NoChange},
    {"Align right edges", "\u2192|", AlignH::RightSides, AlignV::NoChange},
    {"Align tops", "\u2191", AlignH::NoChange, AlignV::Tops},
    {"Align vertical centers", "\u2195", AlignH::NoChange, AlignV::Centers},
    {"Center vertically in window", "\u21d5", AlignH::NoChange, AlignV::CenterInWindow},
    {"Space equally, vertically", "\u22ee", AlignH::NoChange, AlignV::SpaceEqually},
    {"Align bottoms", "\u2193", AlignH::NoChange, AlignV::Bottoms},
};

} // namespace

AlignmentPalette::AlignmentPalette(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint),
      m_stayOnTop(new QAction(QStringLiteral("&Stay on top"), this)),
      m_showHints(new QAction(QStringLiteral("Sho&w hints"), this)), m_hide(new QAction(QStringLiteral("Hide"), this))
{
    setWindowTitle(QStringLiteral("Align"));
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(1);
    // Entries 0 to 4 fill row 0 and entries 5 to 9 fill row 1; for example i = 7 goes to row 7 / 5
    // = 1, column 7 % 5 = 2.
    for (int i = 0; i < 10; ++i) {
        const PaletteButton &b = kButtons[i];
        auto *button = new QToolButton(this);
        button->setFixedSize(24, 24);
        button->setText(QString::fromUtf8(b.glyph));
        button->setToolTip(QString::fromLatin1(b.hint));
        // The object name keeps the hint even after the tooltip is cleared, so setHintsShown can
        // still find the button.
        button->setObjectName(QString::fromLatin1(b.hint));
        // The lambda captures the entry's two values rather than the loop reference, so each
        // button emits its own pair.
        connect(button, &QToolButton::clicked, this,
                [this, h = b.horizontal, v = b.vertical] { Q_EMIT alignRequested(h, v); });
        layout->addWidget(button, i / 5, i % 5);
    }
    m_stayOnTop->setCheckable(true);
    m_stayOnTop->setChecked(true);
    m_showHints->setCheckable(true);
    m_showHints->setChecked(true);
    connect(m_stayOnTop, &QAction::toggled, this, &AlignmentPalette::setStayOnTop);
    connect(m_showHints, &QAction::toggled, this, &AlignmentPalette::setHintsShown);
    connect(m_hide, &QAction::triggered, this, &QWidget::hide);
}

void AlignmentPalette::contextMenuEvent(QContextMenuEvent *event)
{
    // The menu lives on the stack for one right-click only; the actions belong to the palette, so
    // they outlive the menu and keep their checked state.
    QMenu menu(this);
    menu.addAction(m_stayOnTop);
    menu.addAction(m_showHints);
    menu.addAction(m_hide);
    menu.exec(event->globalPos());
}

void AlignmentPalette::setStayOnTop(bool on)
{
    // Visibility is read before the flag changes, because changing the flags hides the window.
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (shown)
        show(); // changing the flags hides the window
}

void AlignmentPalette::setHintsShown(bool on)
{
    // Each button is looked up by its hint; a button that is not found is skipped.
    for (int i = 0; i < 10; ++i)
        if (auto *button = findChild<QToolButton *>(QString::fromLatin1(kButtons[i].hint)))
            button->setToolTip(on ? QString::fromLatin1(kButtons[i].hint) : QString());
}

} // namespace dd::gui
