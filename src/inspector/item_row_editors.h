#pragma once
// The "..." editors of the rows of an item grid: the functions list for code blocks and
// callbacks, the string list editor for lists of lines.
#include <QList>

#include "inspector_rules/inspector_types.h"

class QWidget;

namespace dd {
class DesignRoot;
class PublishedObject;
}

namespace dd::gui {

class MessageBoxes;

class ItemRowEditors {
public:
    ItemRowEditors(QWidget *parent, const DesignRoot *root, inspector::Language language, MessageBoxes &messages);

    // Opens the editor of `row` and writes what it gives to every one of `items`.
    void open(const QList<PublishedObject *> &items, const inspector::InspectorRow &row);

private:
    void chooseFunction(const QList<PublishedObject *> &items, const inspector::InspectorRow &row);
    void editLines(const QList<PublishedObject *> &items, const inspector::InspectorRow &row);

    QWidget *m_parent;
    const DesignRoot *m_root;
    inspector::Language m_language;
    MessageBoxes &m_messages;
};

// The design a component belongs to: its root, or itself when it is the root.
const DesignRoot *designOf(const QObject &component);

} // namespace dd::gui
