/*
 * Declares the Size dialog. Each Group pairs the exclusive buttons of one axis with its number
 * field, and choiceOf, which keeps no state, turns a Group into a SizeChoice.
 */
#pragma once
// "Size": the width and the height the selection takes.
#include <QDialog>

#include "app/surface/selection_alignment.h"

class QButtonGroup;
class QLineEdit;

namespace dd::gui {

class SizeDialog : public QDialog {
    Q_OBJECT
public:
    explicit SizeDialog(QWidget *parent = nullptr);
    SizeChoice width() const;
    SizeChoice height() const;

private:
    struct Group {
        QButtonGroup *choices;
        QLineEdit *value;
    };
    Group makeGroup(const QString &title, const QStringList &captions, QLayout *into);
    static SizeChoice choiceOf(const Group &group);
    Group m_width{}, m_height{};
};

} // namespace dd::gui
