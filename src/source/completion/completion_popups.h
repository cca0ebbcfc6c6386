#pragma once
// The three completion pop-ups the editors share: function completion, the parameter hint and
// field completion. Each editor attached gets their shortcuts and trigger characters; what the
// pop-ups offer comes from the handlers. List pop-ups never open in a read-only editor; the
// hint does.
#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

#include "assist/completion_lists.h"
#include "assist/param_hint.h"

class QKeyEvent;
class QsciScintilla;

namespace dd::gui {

class HintPopup;
class ListPopup;

struct ListPopupSettings {
    QString wordEndChars;      // typing one of them accepts the current entry, then goes in
    QString triggerChars;      // typing one of them opens the pop-up after the delay
    QKeySequence shortcut;     // opens it at once
    int delayMs;
    QStringList columnSamples; // the words as wide as the columns
};

struct HintPopupSettings {
    QString triggerChars;
    QKeySequence shortcut;
    int delayMs;
};

ListPopupSettings functionPopupSettings();
HintPopupSettings paramHintSettings();
ListPopupSettings fieldPopupSettings();

struct CompletionHandlers {
    // Fill the lists for the editor's current line and caret; empty lists keep the pop-up shut.
    std::function<void(QsciScintilla *editor, assist::CompletionLists &lists)> functions;
    std::function<void(QsciScintilla *editor, assist::CompletionLists &lists)> fields;
    // Whether the hint may show, and what; `functionLists` are the function pop-up's last lists.
    std::function<bool(QsciScintilla *editor, const assist::CompletionLists &functionLists, const QString &previousToken,
                       assist::ParamHintState &state)>
        params;
};

class CompletionPopups : public QObject {
    Q_OBJECT
public:
    explicit CompletionPopups(QObject *parent = nullptr);
    ~CompletionPopups() override;

    void setHandlers(CompletionHandlers handlers) { m_handlers = std::move(handlers); }
    // Registers the editor with the function, hint and field pop-ups, in that order.
    void attach(QsciScintilla *editor);

    enum class Kind { Functions, Fields };
    // Opens a list pop-up for the editor now, as its shortcut does; false when it stays shut.
    bool openList(QsciScintilla *editor, Kind kind);
    bool openHint(QsciScintilla *editor);

    ListPopup *functionPopup() const { return m_functions.popup; }
    ListPopup *fieldPopup() const { return m_fields.popup; }
    HintPopup *hintPopup() const { return m_hint; }
    const assist::CompletionLists &functionLists() const { return m_functions.lists; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct ListState {
        ListPopupSettings settings;
        ListPopup *popup = nullptr;
        assist::CompletionLists lists;
        QTimer delay;
    };

    ListState &state(Kind kind) { return kind == Kind::Functions ? m_functions : m_fields; }
    ListState *openState();
    bool handleKey(QsciScintilla *editor, QKeyEvent *event);
    void charAdded(QsciScintilla *editor, int character);
    void caretMoved(QsciScintilla *editor);
    void accept(ListState &list);
    void closeLists();
    void placeBelowCaret(QWidget *popup, QsciScintilla *editor) const;
    void updateHint(QsciScintilla *editor);

    CompletionHandlers m_handlers;
    ListState m_functions;
    ListState m_fields;
    HintPopupSettings m_hintSettings;
    HintPopup *m_hint = nullptr;
    assist::ParamHintState m_hintState; // kept between updates: a call of the same name keeps its hint
    QTimer m_hintDelay;
    QPointer<QsciScintilla> m_editor;  // the editor the open pop-up or the running delay belongs to
    int m_tokenStart = -1;             // where the typed prefix of the open list begins (position in the document)
};

} // namespace dd::gui
