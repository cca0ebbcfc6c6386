#include "options/setup_page.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "inspector/value_dialogs.h"
#include "options/color_swatch.h"
#include "options/design_settings_link.h"

namespace dd::gui {

namespace {

// Which setting a swatch shows, by the swatch's name without its "pnl".
struct ColorField {
    const char *name;
    QColor &(*of)(SurfaceSettings &);
};

constexpr ColorField kColorFields[] = {
    {"NBorder", [](SurfaceSettings &s) -> QColor & { return s.normalGrabs.border; }},
    {"NFill", [](SurfaceSettings &s) -> QColor & { return s.normalGrabs.fill; }},
    {"LBorder", [](SurfaceSettings &s) -> QColor & { return s.lockedGrabs.border; }},
    {"LFill", [](SurfaceSettings &s) -> QColor & { return s.lockedGrabs.fill; }},
    {"MBorder", [](SurfaceSettings &s) -> QColor & { return s.multiGrabs.border; }},
    {"MFill", [](SurfaceSettings &s) -> QColor & { return s.multiGrabs.fill; }},
    {"DesignerColor", [](SurfaceSettings &s) -> QColor & { return s.designerColor; }},
    {"GridColor", [](SurfaceSettings &s) -> QColor & { return s.gridColor; }},
};

QColor &colorOf(SurfaceSettings &settings, const char *name)
{
    for (const ColorField &field : kColorFields)
        if (qstrcmp(field.name, name) == 0)
            return field.of(settings);
    Q_UNREACHABLE();
}

// A read-only edit with arrows: only the arrows and the arrow keys change the value.
QSpinBox *stepBox(const char *upDownName, const char *editName, QWidget *parent)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(upDownName));
    box->setRange(SurfaceSettings::kSmallestStep, SurfaceSettings::kLargestStep);
    box->setFixedWidth(56);
    box->setFixedHeight(21);
    if (auto *edit = box->findChild<QLineEdit *>()) {
        edit->setObjectName(QLatin1String(editName));
        edit->setReadOnly(true);
    }
    return box;
}

QCheckBox *checkBox(const char *name, const QString &caption, QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

QGroupBox *grabGroup(const QString &caption, QWidget *border, QWidget *fill, QWidget *parent)
{
    auto *group = new QGroupBox(caption, parent);
    auto *layout = new QVBoxLayout(group);
    layout->setContentsMargins(6, 2, 6, 4);
    layout->setSpacing(2);
    layout->addWidget(border);
    layout->addWidget(fill);
    return group;
}

} // namespace

SetupPage::SetupPage(DesignSettingsLink &design, ValueDialogs &colors, QWidget *parent)
    : QWidget(parent), m_design(design), m_colors(colors),
      m_gridStep(stepBox("udnGridStep", "edtGridStep", this)),
      m_grabSize(stepBox("udnGrabSize", "edtGrabSize", this)),
      m_displayGrid(checkBox("chbDisplayGrid", QStringLiteral("Display grid"), this)),
      m_snapToGrid(checkBox("chbSnapToGrid", QStringLiteral("Snap to grid"), this)),
      m_showHint(checkBox("chbShowHint", QStringLiteral("Show hint when move/size"), this))
{
    setObjectName(QStringLiteral("TabSheet1"));
    // The three kinds of grab handles side by side above the surface's own settings.
    const QString border = QStringLiteral("Border"), inside = QStringLiteral("Fill");
    auto *grabs = new QHBoxLayout;
    grabs->setSpacing(6);
    grabs->addWidget(grabGroup(QStringLiteral("Normal grabs"), colorRow("NBorder", border), colorRow("NFill", inside), this));
    grabs->addWidget(grabGroup(QStringLiteral("Locked grabs"), colorRow("LBorder", border), colorRow("LFill", inside), this));
    grabs->addWidget(grabGroup(QStringLiteral("Multi grabs"), colorRow("MBorder", border), colorRow("MFill", inside), this));

    auto *values = new QFormLayout;
    values->setHorizontalSpacing(6);
    values->setVerticalSpacing(3);
    values->addRow(QStringLiteral("Designer color"), colorRow("DesignerColor", QString()));
    values->addRow(QStringLiteral("Grid color"), colorRow("GridColor", QString()));
    values->addRow(QStringLiteral("Grid step"), m_gridStep);
    values->addRow(QStringLiteral("Grab handle size"), m_grabSize);

    auto *sourceCode = new QGroupBox(QStringLiteral(" Source Code "), this);
    auto *setup = new QPushButton(QStringLiteral("Setup..."), sourceCode);
    setup->setObjectName(QStringLiteral("Button4"));
    auto *sourceLayout = new QHBoxLayout(sourceCode);
    sourceLayout->setContentsMargins(6, 2, 6, 4);
    sourceLayout->addWidget(setup);
    sourceLayout->addStretch();
    connect(setup, &QPushButton::clicked, this, [this] {
        if (m_openRuleEditor)
            m_openRuleEditor();
    });
    auto *switches = new QVBoxLayout;
    switches->setSpacing(2);
    switches->addWidget(m_displayGrid);
    switches->addWidget(m_snapToGrid);
    switches->addWidget(m_showHint);
    switches->addStretch();
    switches->addWidget(sourceCode);

    auto *below = new QHBoxLayout;
    below->setSpacing(12);
    below->addLayout(values);
    below->addLayout(switches, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(6);
    layout->addLayout(grabs);
    layout->addLayout(below, 1);
    fill(SurfaceSettings());
}

QWidget *SetupPage::colorRow(const char *name, const QString &caption)
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    if (!caption.isEmpty()) {
        auto *label = new QLabel(caption, row);
        label->setMinimumWidth(36);
        layout->addWidget(label);
    }
    auto *swatch = new ColorSwatch(row);
    swatch->setObjectName(QLatin1String("pnl") + QLatin1String(name));
    auto *button = new QToolButton(row);
    button->setObjectName(QLatin1String("btn") + QLatin1String(name));
    button->setText(QStringLiteral("..."));
    button->setFixedSize(21, 19);
    layout->addWidget(swatch);
    layout->addWidget(button);
    layout->addStretch();
    m_swatches.insert(QLatin1String(name), swatch);
    connect(button, &QToolButton::clicked, this, [this, name] { chooseColor(name); });
    return row;
}

// The dialog starts from the colour the design uses, not from the swatch, which may hold a
// colour that was never applied.
void SetupPage::chooseColor(const char *name)
{
    SurfaceSettings applied = m_design.applied().value_or(chosen());
    if (const std::optional<QColor> picked = m_colors.color(colorOf(applied, name)))
        m_swatches.value(QLatin1String(name))->setColor(*picked);
}

void SetupPage::fill(const SurfaceSettings &settings)
{
    SurfaceSettings shown = settings;
    // A design without its own colours shows the dialog's button face and text colours.
    if (!shown.designerColor.isValid())
        shown.designerColor = palette().color(QPalette::Button);
    if (!shown.gridColor.isValid())
        shown.gridColor = palette().color(QPalette::WindowText);
    for (const ColorField &field : kColorFields)
        m_swatches.value(QLatin1String(field.name))->setColor(field.of(shown));
    m_gridStep->setValue(shown.gridStep);
    m_displayGrid->setChecked(shown.displayGrid);
    m_snapToGrid->setChecked(shown.snapToGrid);
    m_showHint->setChecked(shown.showMoveSizeHint);
    m_grabSize->setValue(shown.grabSize);
}

SurfaceSettings SetupPage::chosen() const
{
    const auto swatch = [this](const char *name) { return m_swatches.value(QLatin1String(name))->color(); };
    SurfaceSettings settings;
    settings.displayGrid = m_displayGrid->isChecked();
    settings.snapToGrid = m_snapToGrid->isChecked();
    settings.gridStep = m_gridStep->value();
    settings.designerColor = swatch("DesignerColor");
    settings.gridColor = swatch("GridColor");
    settings.normalGrabs = {swatch("NBorder"), swatch("NFill")};
    settings.multiGrabs = {swatch("MBorder"), swatch("MFill")};
    settings.lockedGrabs = {swatch("LBorder"), swatch("LFill")};
    settings.grabSize = m_grabSize->value();
    settings.showMoveSizeHint = m_showHint->isChecked();
    return settings;
}

} // namespace dd::gui
