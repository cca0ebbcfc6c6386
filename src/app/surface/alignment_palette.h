#pragma once
// "Align": the floating palette of ten alignment buttons for the selection.
#include <QWidget>

#include "app/surface/selection_alignment.h"

class QAction;

namespace dd::gui {

class AlignmentPalette : public QWidget {
    Q_OBJECT
public:
    explicit AlignmentPalette(QWidget *parent = nullptr);

Q_SIGNALS:
    void alignRequested(dd::gui::AlignH horizontal, dd::gui::AlignV vertical);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void setStayOnTop(bool on);
    void setHintsShown(bool on);
    QAction *m_stayOnTop;
    QAction *m_showHints;
    QAction *m_hide;
};

} // namespace dd::gui
