#pragma once
// Views of the data-bound controls: the enchoice with its preview, the enchoice bar, browses
// and grids with their columns, trees with their nodes, and pictures.
#include "app/views/component_view.h"
#include "app/views/container_views.h"

class QLabel;
class QTableWidget;
class QToolButton;
class QTreeWidget;

namespace dd::gui {

// TTEnchoice: a scroll box showing a label and a flat edit per used field of its table.
class EnchoiceView : public ScrollBoxView {
    Q_OBJECT
public:
    EnchoiceView(Control *control, QWidget *parent);
    void updateData(const char *property) override;

private:
    void rebuildPreview();
    QWidget *m_preview;
};

// TTEnchoiceBar: white, across the top of its parent, 24 high: six standard buttons, one per
// aButtons item, then OK and CANCEL.
class EnchoiceBarView : public ComponentView {
    Q_OBJECT
public:
    EnchoiceBarView(Control *control, QWidget *parent);
    void updateData(const char *property) override;

    // The pictures of the buttons, from the left.
    QStringList buttonPictures() const;

protected:
    QRect viewGeometry() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuildButtons();
    void followItems();
    QWidget *m_strip;
};

// TTMsSelect, TTMsNewGetDados and THBrowse: an empty grid headed by their columns.
class GridView : public ComponentView {
    Q_OBJECT
public:
    GridView(Control *control, QWidget *parent);
    void updateData(const char *property) override;

private:
    QStringList columnTitles() const;
    QTableWidget *m_grid;
};

// TTDbTree and THTree.
class TreeView : public ComponentView {
    Q_OBJECT
public:
    TreeView(Control *control, QWidget *parent);
    void updateData(const char *property) override;

private:
    QTreeWidget *m_tree;
};

// TTBitmap and THImage: the picture file when it can be read, else a placeholder.
class ImageView : public ComponentView {
    Q_OBJECT
public:
    ImageView(Control *control, QWidget *parent);
    void updateData(const char *property) override;

    // Whether the picture file is shown (false: the placeholder).
    bool showsFile() const { return m_showsFile; }

private:
    QLabel *m_image;
    bool m_showsFile = false;
};

} // namespace dd::gui
