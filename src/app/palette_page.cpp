/*
 * Builds the control palette's pages of tool buttons. Each page gets a selection-arrow button at
 * the left, then one checkable button per registered class. All the buttons of a page sit in one
 * exclusive group, so exactly one stays down. A click hands the button to the caller's handler,
 * which reads componentClass for the class (null for the arrow). resetPaletteToArrows relies on
 * the arrow being created first on each page.
 */
#include "app/palette_page.h"

#include <QButtonGroup>
#include <QTabWidget>

#include "app/palette_classes.h"
#include "app/pictures/picture_library.h"
#include "model/class_registry.h"

namespace dd::gui {

namespace {

constexpr int kButtonSize = 28;

// An unknown name gives a null pixmap, so the icon stays null and the constructor falls back to
// text.
QIcon buttonIcon(const QString &pictureName)
{
    const QPixmap pixmap = picture(pictureName);
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

} // namespace

PaletteButton::PaletteButton(const ComponentClass *cls, QWidget *page) : QToolButton(page), m_class(cls)
{
    setCheckable(true);
    setAutoRaise(true);
    setFixedSize(kButtonSize, kButtonSize);
    setIconSize(QSize(24, 24));
    setFocusPolicy(Qt::NoFocus);
    if (cls) {
        setToolTip(paletteHint(cls->name));
        setIcon(buttonIcon(palettePictureName(cls->name, hasPicture)));
    } else {
        setIcon(buttonIcon(QStringLiteral("EDITMODE")));
    }
    // With no picture, a class button shows the first three letters of its hint and the arrow
    // shows a glyph.
    if (icon().isNull())
        setText(cls ? paletteHint(cls->name).left(3) : QStringLiteral("\u2196"));
}

QWidget *addPalettePage(QTabWidget *pages, const QString &caption, const QList<const ComponentClass *> &classes,
                        const PaletteHandler &onClick)
{
    auto *page = new QWidget(pages);
    auto *group = new QButtonGroup(page);
    group->setExclusive(true);
    const auto add = [&](const ComponentClass *cls, int left) {
        auto *button = new PaletteButton(cls, page);
        button->move(left, 0);
        group->addButton(button);
        // The handler and the button are copied into the lambda, so the connection outlives this
        // call; the page as context drops it when the page is destroyed.
        QObject::connect(button, &QToolButton::clicked, page, [onClick, button] { onClick(button); });
        return button;
    };
    add(nullptr, 0)->setChecked(true);
    // Buttons form one row with a 4-pixel gap after the arrow: the first class sits at 32, the
    // second at 60.
    for (qsizetype i = 0; i < classes.size(); ++i)
        add(classes[i], int(i + 1) * kButtonSize + 4);
    pages->addTab(page, caption);
    return page;
}

void buildPalette(QTabWidget *pages, Language language, const ClassRegistry &registry,
                  const PaletteHandler &onClick)
{
    for (const PalettePageClasses &page : languageFacts(language).palettePages) {
        QList<const ComponentClass *> classes;
        for (const QString &name : page.classNames)
            if (const ComponentClass *cls = registry.find(name))
                classes << cls;
        addPalettePage(pages, page.caption, classes, onClick);
    }
}

QList<PaletteButton *> paletteButtons(QWidget *page)
{
    return page->findChildren<PaletteButton *>(Qt::FindDirectChildrenOnly);
}

void resetPaletteToArrows(QTabWidget *pages)
{
    for (int i = 0; i < pages->count(); ++i) {
        const QList<PaletteButton *> buttons = paletteButtons(pages->widget(i));
        if (!buttons.isEmpty())
            buttons.constFirst()->setChecked(true);
    }
}

} // namespace dd::gui
