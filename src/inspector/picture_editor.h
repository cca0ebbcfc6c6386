#pragma once
// "Picture Editor" for picture rows: loads a picture file or clears the picture. OK hands
// back the file name (empty when cleared); Cancel leaves the property alone.
#include <QDialog>
#include <QString>

class QLabel;

namespace dd::gui {

class FileDialogs;

class PictureEditor : public QDialog {
    Q_OBJECT
public:
    PictureEditor(const QString &fileName, FileDialogs &files, QWidget *parent = nullptr);

    QString fileName() const { return m_fileName; }
    QLabel *preview() const { return m_preview; }

    void load();
    void clear();

private:
    void showPicture();
    FileDialogs &m_files;
    QString m_fileName;
    QLabel *m_preview;
};

} // namespace dd::gui
