/*
 * Drives the function list, the field list and the parameter hint for every attached editor, by
 * filtering its key and focus events and by watching its typed characters and caret moves.
 * Shortcuts open a pop-up at once, while trigger characters start a single-shot delay that later
 * opens it for the editor held in m_editor. While a list is open, m_tokenStart marks where the
 * typed prefix began: each caret move refilters the list with the text from there to the caret,
 * and accepting replaces that text with the entry.
 */
#include "source/completion/completion_popups.h"

#include <QKeyEvent>

#include <algorithm>
#include "source/qscintilla.h"

#include "assist/identifier_chars.h"
#include "source/completion/editor_caret.h"
#include "source/completion/hint_popup.h"
#include "source/completion/list_popup.h"

namespace dd::gui {
namespace {

// The delay of the pop-ups that keep the editor component's default.
constexpr int kDefaultDelayMs = 1000;

long currentPosition(QsciScintilla *editor) { return editor->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS); }

// Only the first key of the sequence is compared, and an empty shortcut never matches.
bool matches(const QKeySequence &shortcut, const QKeyEvent *event)
{
    return !shortcut.isEmpty() && shortcut[0] == event->keyCombination();
}

} // namespace

ListPopupSettings functionPopupSettings()
{
    // Any of the word-end characters accepts the entry and is then typed; only ':' opens the list
    // by typing.
    return {QStringLiteral("()[].:"), QStringLiteral(":"), QKeySequence(Qt::CTRL | Qt::Key_Space), kDefaultDelayMs,
            {QStringLiteral("constructor")}};
}

HintPopupSettings paramHintSettings()
{
    return {QStringLiteral("("), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Space), 1200};
}

ListPopupSettings fieldPopupSettings()
{
    // Trigger characters are tested one at a time, so either '-' or '>' starts the delay; a typed
    // space also accepts the entry.
    return {QStringLiteral("-> "), QStringLiteral("->"), QKeySequence(Qt::SHIFT | Qt::Key_Space), kDefaultDelayMs,
            {QStringLiteral("constructor"), QStringLiteral("CONSTRUCTOR"), QStringLiteral("CONSTRUCTOR")}};
}

CompletionPopups::CompletionPopups(QObject *parent) : QObject(parent), m_hintSettings(paramHintSettings())
{
    // Both list states are set up the same way, and the kind is told apart by comparing pointers,
    // so each timer opens its own list.
    for (auto [list, settings] : {std::pair{&m_functions, functionPopupSettings()}, std::pair{&m_fields, fieldPopupSettings()}}) {
        list->settings = settings;
        // The pop-ups get no parent widget, which is why the destructor deletes them.
        list->popup = new ListPopup(settings.columnSamples);
        list->delay.setSingleShot(true);
        list->delay.setInterval(settings.delayMs);
        const Kind kind = list == &m_functions ? Kind::Functions : Kind::Fields;
        connect(&list->delay, &QTimer::timeout, this, [this, kind] {
            // The QPointer is null if the editor was destroyed while the delay ran, and then
            // nothing opens.
            if (m_editor)
                openList(m_editor, kind);
        });
        connect(list->popup, &ListPopup::accepted, this, [this, list] { accept(*list); });
    }
    m_hint = new HintPopup;
    m_hintDelay.setSingleShot(true);
    m_hintDelay.setInterval(m_hintSettings.delayMs);
    connect(&m_hintDelay, &QTimer::timeout, this, [this] {
        if (m_editor)
            openHint(m_editor);
    });
}

CompletionPopups::~CompletionPopups()
{
    delete m_functions.popup;
    delete m_fields.popup;
    delete m_hint;
}

void CompletionPopups::attach(QsciScintilla *editor)
{
    // With the filter installed, handleKey sees each key before the editor does and can swallow
    // the ones it handles.
    editor->installEventFilter(this);
    connect(editor, &QsciScintillaBase::SCN_CHARADDED, this, [this, editor](int c) { charAdded(editor, c); });
    connect(editor, &QsciScintilla::cursorPositionChanged, this, [this, editor] { caretMoved(editor); });
    connect(editor, &QObject::destroyed, this, [this] {
        closeLists();
        m_hint->hide();
    });
}

bool CompletionPopups::openList(QsciScintilla *editor, Kind kind)
{
    // Opening either list closes both first, so at most one list is visible at a time.
    closeLists();
    if (editor->isReadOnly())
        return false;
    ListState &list = state(kind);
    m_editor = editor;
    // A missing handler leaves the lists empty, so the filter below matches nothing and the pop-up
    // stays shut.
    if (kind == Kind::Functions ? bool(m_handlers.functions) : bool(m_handlers.fields))
        (kind == Kind::Functions ? m_handlers.functions : m_handlers.fields)(editor, list.lists);
    else
        list.lists = {};

    const CaretLine caret = caretLine(editor);
    // Walks back from the caret over identifier characters to find the prefix already typed. For
    // the line "  Foo" with the caret at its end, the column is 6, start goes from 5 down to 2,
    // the prefix is "Foo", and m_tokenStart is the position three characters before the caret.
    qsizetype start = qMin<qsizetype>(caret.column - 1, caret.text.size());
    const qsizetype end = start;
    while (start > 0 && assist::isIdentifierChar(caret.text.at(start - 1)))
        --start;
    int line = 0;
    int index = 0;
    editor->getCursorPosition(&line, &index);
    m_tokenStart = editor->positionFromLineIndex(line, int(index - (end - start)));

    list.popup->setEntries(list.lists);
    if (!list.popup->filter(caret.text.mid(start, end - start)))
        return false;
    placeBelowCaret(list.popup, editor);
    list.popup->show();
    return true;
}

bool CompletionPopups::openHint(QsciScintilla *editor)
{
    m_editor = editor;
    updateHint(editor);
    return m_hint->isVisible();
}

void CompletionPopups::updateHint(QsciScintilla *editor)
{
    // The hint hides when there is no handler, when the handler refuses, or when it gives no
    // items; otherwise it shows the first item, with the parameter index the state tracks.
    const bool mayShow = m_handlers.params
        && m_handlers.params(editor, m_functions.lists, previousToken(editor), m_hintState);
    if (!mayShow || m_hintState.items.isEmpty()) {
        m_hint->hide();
        return;
    }
    m_hint->setHint(m_hintState.items.first(), m_hintState.currentIndex);
    placeBelowCaret(m_hint, editor);
    m_hint->show();
}

CompletionPopups::ListState *CompletionPopups::openState()
{
    if (m_functions.popup->isVisible())
        return &m_functions;
    if (m_fields.popup->isVisible())
        return &m_fields;
    return nullptr;
}

bool CompletionPopups::eventFilter(QObject *watched, QEvent *event)
{
    auto *editor = qobject_cast<QsciScintilla *>(watched);
    if (!editor)
        return false;
    if (event->type() == QEvent::KeyPress)
        return handleKey(editor, static_cast<QKeyEvent *>(event));
    // Losing focus closes every pop-up, the hint too, so none is left over another window.
    if (event->type() == QEvent::FocusOut) {
        closeLists();
        m_hint->hide();
    }
    return false;
}

bool CompletionPopups::handleKey(QsciScintilla *editor, QKeyEvent *event)
{
    // Shortcuts are checked first, so they reopen a pop-up even while a list is open.
    if (matches(m_functions.settings.shortcut, event)) {
        openList(editor, Kind::Functions);
        return true;
    }
    if (matches(m_hintSettings.shortcut, event)) {
        openHint(editor);
        return true;
    }
    if (matches(m_fields.settings.shortcut, event)) {
        openList(editor, Kind::Fields);
        return true;
    }
    // Navigation and accept keys act only on a list opened for this same editor; returning true
    // keeps them from moving the caret or inserting text.
    if (ListState *list = openState(); list && m_editor == editor) {
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            list->popup->moveCurrent(event->key());
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
            accept(*list);
            return true;
        case Qt::Key_Escape:
            closeLists();
            return true;
        default:
            break;
        }
        // The word-end character goes in after the entry.
        if (event->text().size() == 1 && list->settings.wordEndChars.contains(event->text().at(0)))
            accept(*list);
        return false;
    }
    // With no list open, Escape only hides the hint and is swallowed.
    if (event->key() == Qt::Key_Escape && m_hint->isVisible()) {
        m_hint->hide();
        return true;
    }
    return false;
}

void CompletionPopups::charAdded(QsciScintilla *editor, int character)
{
    const QChar typed(character);
    // The caret signal comes only when the editor next repaints: the typed character narrows
    // the list now.
    caretMoved(editor);
    // Because m_editor is set only after the refilter, a character typed in another editor leaves
    // the open list alone and then makes that editor the target of the delays.
    m_editor = editor;
    // Every typed character restarts or cancels each delay: a trigger restarts it, and anything
    // else stops a pending open, so typing ':' and then 'x' before the delay ends opens nothing.
    for (ListState *list : {&m_functions, &m_fields}) {
        if (list->settings.triggerChars.contains(typed))
            list->delay.start();
        else
            list->delay.stop();
    }
    if (m_hintSettings.triggerChars.contains(typed))
        m_hintDelay.start();
    else
        m_hintDelay.stop();
}

void CompletionPopups::caretMoved(QsciScintilla *editor)
{
    if (editor != m_editor)
        return;
    if (ListState *list = openState()) {
        const long position = currentPosition(editor);
        // Moving the caret before the token start, typing a non-identifier character, or reaching
        // a prefix that no entry begins with closes the list.
        const QString prefix = position >= m_tokenStart ? editor->text(m_tokenStart, int(position)) : QString();
        const bool word = position >= m_tokenStart
            && std::all_of(prefix.begin(), prefix.end(), [](QChar c) { return assist::isIdentifierChar(c); });
        if (!word || !list->popup->filter(prefix))
            closeLists();
    }
    if (m_hint->isVisible())
        updateHint(editor);
}

void CompletionPopups::accept(ListState &list)
{
    QsciScintilla *editor = m_editor;
    const QString text = list.popup->currentInsertText();
    const int tokenStart = m_tokenStart;
    closeLists();
    if (!editor || editor->isReadOnly())
        return;
    // The typed prefix, from the token start to the caret, is selected and replaced, so "Fo"
    // becomes the whole entry rather than having the entry appended to it.
    editor->SendScintilla(QsciScintillaBase::SCI_SETSEL, tokenStart, currentPosition(editor));
    editor->replaceSelectedText(text);
}

void CompletionPopups::closeLists()
{
    m_functions.popup->hide();
    m_fields.popup->hide();
}

void CompletionPopups::placeBelowCaret(QWidget *popup, QsciScintilla *editor) const
{
    const long position = currentPosition(editor);
    // Scintilla gives the caret's point in viewport coordinates; one line height lower, mapped to
    // the screen, puts the top-level pop-up just under the caret line.
    const int x = int(editor->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, position));
    const int y = int(editor->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, position));
    int line = 0;
    int index = 0;
    editor->getCursorPosition(&line, &index);
    popup->move(editor->viewport()->mapToGlobal(QPoint(x, y + editor->textHeight(line))));
}

} // namespace dd::gui
