#pragma once
// The "Setup" tab of the Options dialog: the grab handle, designer and grid colours, grid step,
// grab handle size and the three switches of the design surface, and the " Source Code "
// group's button for the highlighter's rules. The controls only hold values; the dialog
// applies them on OK.
#include <QHash>
#include <QWidget>

#include <functional>

#include "app/surface/surface_settings.h"

class QCheckBox;
class QSpinBox;

namespace dd::gui {

class ColorSwatch;
class DesignSettingsLink;
class ValueDialogs;

class SetupPage : public QWidget {
    Q_OBJECT
public:
    // `design` presets the colour dialog, `colors` is the one colour dialog of all buttons.
    SetupPage(DesignSettingsLink &design, ValueDialogs &colors, QWidget *parent = nullptr);

    void fill(const SurfaceSettings &settings);
    // The settings as the controls show them.
    SurfaceSettings chosen() const;

    // What "Setup..." opens: the highlighter's rule editor, once there is one.
    void setRuleEditor(std::function<void()> open) { m_openRuleEditor = std::move(open); }

private:
    // A swatch and its "..." button for the colour setting `name`.
    QWidget *colorRow(const char *name, const QString &caption);
    void chooseColor(const char *name);

    DesignSettingsLink &m_design;
    ValueDialogs &m_colors;
    QHash<QString, ColorSwatch *> m_swatches; // by the setting's name: "NBorder", "GridColor"...
    QSpinBox *m_gridStep;
    QSpinBox *m_grabSize;
    QCheckBox *m_displayGrid;
    QCheckBox *m_snapToGrid;
    QCheckBox *m_showHint;
    std::function<void()> m_openRuleEditor;
};

} // namespace dd::gui
