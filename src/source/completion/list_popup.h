#pragma once
// The list kind of completion pop-up: entries shown from their display texts, narrowed to
// those whose insert text begins with what has been typed. It never takes the focus: the
// editor keeps it and hands the pop-up the keys that move through the list.
#include <QList>
#include <QStringList>
#include <QWidget>

#include "assist/completion_lists.h"

class QListWidget;

namespace dd::gui {

class ListPopup : public QWidget {
    Q_OBJECT
public:
    // `columnSamples`: the words whose widths make the columns.
    ListPopup(const QStringList &columnSamples, QWidget *parent = nullptr);

    void setEntries(const assist::CompletionLists &lists);
    // Shows the entries whose insert text begins with `prefix` (any case); false when none does.
    bool filter(const QString &prefix);
    // The insert text of the current entry; empty when the list is empty.
    QString currentInsertText() const;
    // Up, Down, Page Up, Page Down, Home and End: true when the key moved the current entry.
    bool moveCurrent(int key);
    // The display texts shown, in order.
    QStringList shownDisplayTexts() const;

    QList<int> columnWidths() const { return m_columnWidths; }
    QListWidget *list() const { return m_list; }

Q_SIGNALS:
    void accepted();

private:
    QListWidget *m_list;
    QList<int> m_columnWidths;
    assist::CompletionLists m_entries;
    QList<int> m_shown; // indexes into m_entries of the rows shown
};

} // namespace dd::gui
