/*
 * Lets the user choose or clear a picture file while a label previews it. The dialog tracks only a
 * file name: load replaces it with the chosen file and clear empties it, and each then calls
 * showPicture to redraw the preview.
 */
#include "inspector/picture_editor.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/user_prompts.h"

namespace dd::gui {

PictureEditor::PictureEditor(const QString &fileName, FileDialogs &files, QWidget *parent)
    : QDialog(parent), m_files(files), m_fileName(fileName), m_preview(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Picture Editor"));
    resize(360, 300);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setMinimumSize(200, 160);
    m_preview->setFrameShape(QFrame::StyledPanel);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *load = buttons->addButton(QStringLiteral("&Load..."), QDialogButtonBox::ActionRole);
    QPushButton *clear = buttons->addButton(QStringLiteral("&Clear"), QDialogButtonBox::ActionRole);
    buttons->addButton(QDialogButtonBox::Ok)->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(load, &QPushButton::clicked, this, &PictureEditor::load);
    connect(clear, &QPushButton::clicked, this, &PictureEditor::clear);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_preview, 1);
    layout->addWidget(buttons);
    showPicture();
}

void PictureEditor::load()
{
    const QString chosen = m_files.openFileName(
        {QStringLiteral("Load Picture"), QStringLiteral("Pictures (*.bmp;*.png;*.jpg;*.jpeg;*.ico)|*.bmp;*.png;*.jpg;*.jpeg;*.ico"),
         QString(), m_fileName});
    // An empty result means the file dialog was cancelled, so the old name stays.
    if (chosen.isEmpty())
        return;
    m_fileName = chosen;
    showPicture();
}

void PictureEditor::clear()
{
    m_fileName.clear();
    showPicture();
}

void PictureEditor::showPicture()
{
    // Loads the file again on every call; an empty name or an unreadable file gives a null
    // picture.
    const QPixmap picture(m_fileName);
    if (picture.isNull()) {
        m_preview->setPixmap({});
        // When the picture can't be loaded, the name is shown as text so a bad path stays visible;
        // with no name it shows (None).
        m_preview->setText(m_fileName.isEmpty() ? QStringLiteral("(None)") : m_fileName);
        return;
    }
    // Scales to fit the larger of the label's minimum size and current size, keeping proportions.
    // For example, a 400×400 picture in a 200×160 label becomes 160×160.
    m_preview->setPixmap(picture.scaled(m_preview->minimumSize().expandedTo(m_preview->size()), Qt::KeepAspectRatio,
                                        Qt::SmoothTransformation));
}

} // namespace dd::gui
