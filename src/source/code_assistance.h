#pragma once
// The code-assistance module both editors share: the highlighter with the run's rules, the
// search and replace with the remembered settings, and the completion of the editors it
// assists.
#include <QList>
#include <QObject>
#include <QPointer>

#include "model/language.h"
#include "source/search_settings.h"

namespace dd::gui {

class CompletionPopups;
struct CompletionHandlers;
class Highlighter;
class MessageBoxes;
class SourceEditor;

class CodeAssistance : public QObject {
    Q_OBJECT
public:
    explicit CodeAssistance(QObject *parent = nullptr);
    ~CodeAssistance() override;

    Highlighter &highlighter() const { return *m_highlighter; }

    // The rule file of `language` in the data folder, written with the default rules when
    // missing. A file that cannot be read is reported in a message box naming it and the
    // place, and the rules stay empty.
    void loadHighlighterRules(Language language, MessageBoxes &messages);

    // Makes `editor` one of the assisted editors: its completion shortcuts and trigger
    // characters work from now on. The highlighter is the caller's choice (the script editor
    // takes it, the source window too).
    void attachAssistance(SourceEditor &editor);
    // What the completion pop-ups offer: the catalogue's, the design's and the dictionary's
    // entries under the run's language.
    void setCompletionHandlers(CompletionHandlers handlers);
    CompletionPopups &completionPopups() const { return *m_popups; }
    QList<SourceEditor *> assistedEditors() const;
    // The editable editor of a function's source: highlighted and assisted.
    SourceEditor *createScriptEditor(QWidget *parent);

    // Runs "Search Text", or "Replace text" with `replace`, for `editor`.
    void showSearchDialog(SourceEditor &editor, bool replace);
    // One search or replacement with the remembered settings; nothing found sounds the
    // information beep.
    void executeSearch(SourceEditor &editor, bool replace, bool backwards);

    const SearchSettings &searchSettings() const { return m_settings; }
    bool searchFromCaret() const { return m_searchFromCaret; }

Q_SIGNALS:
    // A search found nothing (the beep has sounded).
    void nothingFound();

private:
    SearchSettings m_settings;
    bool m_searchFromCaret = false;
    Highlighter *m_highlighter;
    CompletionPopups *m_popups;
    QList<QPointer<SourceEditor>> m_editors;
};

} // namespace dd::gui
