#pragma once
// One page of the control palette: the selection arrow and one button per class, exactly one
// of them down at a time.
#include <QList>
#include <QToolButton>

#include <functional>

class QTabWidget;

#include "app/session.h"

namespace dd {
class ClassRegistry;
struct ComponentClass;
}

namespace dd::gui {

class PaletteButton : public QToolButton {
    Q_OBJECT
public:
    // A null class is the selection arrow.
    PaletteButton(const ComponentClass *cls, QWidget *page);
    const ComponentClass *componentClass() const { return m_class; }

private:
    const ComponentClass *m_class;
};

using PaletteHandler = std::function<void(PaletteButton *)>;

// Appends a page to `pages`: the arrow "EDITMODE" at 0 (down), then the classes' buttons at
// (i + 1) * 28 + 4, each clicking into `onClick`.
QWidget *addPalettePage(QTabWidget *pages, const QString &caption, const QList<const ComponentClass *> &classes,
                        const PaletteHandler &onClick);

// Every page of the run's language, in order, the classes taken from `registry`.
void buildPalette(QTabWidget *pages, Language language, const ClassRegistry &registry,
                  const PaletteHandler &onClick);

// The buttons of a page, arrow first.
QList<PaletteButton *> paletteButtons(QWidget *page);

// Puts every page back to its arrow.
void resetPaletteToArrows(QTabWidget *pages);

} // namespace dd::gui
