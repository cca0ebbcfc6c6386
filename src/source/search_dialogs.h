#pragma once
// "Search Text" and "Replace text": the text to find (and its replacement) with their
// histories, the options and the direction. OK first puts the typed texts on top of their
// histories.
#include <QDialog>

#include "source/search_settings.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QRadioButton;

namespace dd::gui {

class TextSearchDialog : public QDialog {
    Q_OBJECT
public:
    explicit TextSearchDialog(QWidget *parent = nullptr);

    // Everything but "Regular expression", which starts cleared every time.
    virtual void preset(const SearchSettings &settings);
    // The dialog's choices over `settings`.
    virtual void readBack(SearchSettings &settings) const;

    QComboBox *searchText() const { return m_searchText; }
    QCheckBox *caseSensitive() const { return m_caseSensitive; }
    QCheckBox *wholeWords() const { return m_wholeWords; }
    QCheckBox *fromCaret() const { return m_fromCaret; }
    QCheckBox *selectedOnly() const { return m_selectedOnly; }
    QCheckBox *regularExpression() const { return m_regularExpression; }
    QRadioButton *forward() const { return m_forward; }
    QRadioButton *backward() const { return m_backward; }

    void accept() override;

protected:
    TextSearchDialog(QWidget *parent, const QString &caption);
    // The close check of OK: the typed texts go on top of their histories.
    virtual void updateHistories();
    // The grid of the labelled drop-downs, for the replace dialog's row.
    QGridLayout *textRows() const { return m_textRows; }
    static void putOnTop(QComboBox *box);
    static void fill(QComboBox *box, const QString &history, const QString &text);
    static QStringList entries(const QComboBox *box);

private:
    QComboBox *m_searchText;
    QCheckBox *m_caseSensitive;
    QCheckBox *m_wholeWords;
    QCheckBox *m_fromCaret;
    QCheckBox *m_selectedOnly;
    QCheckBox *m_regularExpression;
    QRadioButton *m_forward;
    QRadioButton *m_backward;
    QGridLayout *m_textRows;
};

class TextReplaceDialog : public TextSearchDialog {
    Q_OBJECT
public:
    explicit TextReplaceDialog(QWidget *parent = nullptr);

    void preset(const SearchSettings &settings) override;
    void readBack(SearchSettings &settings) const override;
    QComboBox *replaceText() const { return m_replaceText; }

protected:
    void updateHistories() override;

private:
    QComboBox *m_replaceText;
};

} // namespace dd::gui
