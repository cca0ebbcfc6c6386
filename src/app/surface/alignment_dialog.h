#pragma once
// "Alignment": how the selection lines up, horizontally and vertically.
#include <QDialog>

#include "app/surface/selection_alignment.h"

class QButtonGroup;

namespace dd::gui {

class AlignmentDialog : public QDialog {
    Q_OBJECT
public:
    explicit AlignmentDialog(QWidget *parent = nullptr);
    AlignH horizontal() const;
    AlignV vertical() const;

private:
    QButtonGroup *m_horizontal;
    QButtonGroup *m_vertical;
};

} // namespace dd::gui
