#include "options/options_dialog.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include "options/design_settings_link.h"
#include "options/dictionary_page.h"
#include "options/functions_page.h"
#include "options/setup_page.h"

namespace dd::gui {

OptionsDialog::OptionsDialog(Language language, DesignSettingsLink &design, ValueDialogs &colors, FileDialogs &files,
                             MessageBoxes &messages, ProgressReporter &progress, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint), m_design(design), m_tabs(new QTabWidget(this)),
      m_setup(new SetupPage(design, colors)), m_functions(new FunctionsPage(language == Language::Advpl)),
      m_dictionary(new DictionaryPage(files, messages, progress))
{
    setObjectName(QStringLiteral("frmSetup"));
    setWindowTitle(QStringLiteral("Options"));
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(11);
    setFont(tahoma);
    setFixedSize(434, 282);

    m_tabs->setObjectName(QStringLiteral("PageControl1"));
    m_tabs->addTab(m_setup, QStringLiteral("Setup"));
    m_tabs->addTab(m_functions, QStringLiteral("Functions"));
    m_tabs->addTab(m_dictionary, QStringLiteral("Dictionary"));
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (m_tabs->widget(index) == m_functions)
            m_functions->selectFirst();
    });

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_tabs, 1);
    layout->addWidget(buttons);

    if (const std::optional<SurfaceSettings> applied = design.applied())
        m_setup->fill(*applied);
}

void OptionsDialog::setCatalogue(CatalogueProvider *catalogue) { m_functions->setCatalogue(catalogue); }

void OptionsDialog::setRuleEditor(std::function<void()> open) { m_setup->setRuleEditor(std::move(open)); }

void OptionsDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    m_tabs->setCurrentWidget(m_setup);
    m_dictionary->clearChoice();
    m_functions->reload();
}

void OptionsDialog::done(int result)
{
    // Cancel and the close box apply nothing; the controls keep what the user left in them.
    if (result == QDialog::Accepted)
        m_design.apply(m_setup->chosen());
    QDialog::done(result);
}

} // namespace dd::gui
