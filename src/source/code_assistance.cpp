#include "source/code_assistance.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "app/user_prompts.h"
#include "assist/default_highlighter.h"
#include "assist/highlighter_reader.h"
#include "dictionary/data_folder.h"
#include "fileio/whole_file.h"
#include "source/completion/completion_popups.h"
#include "source/highlighter.h"
#include "source/search_dialogs.h"
#include "source/source_editor.h"
#include "source/text_search.h"

namespace dd::gui {

namespace {

// Far above any rule file; a larger file is refused unread.
constexpr qint64 kLargestRuleFile = 16 * 1024 * 1024;

} // namespace

CodeAssistance::CodeAssistance(QObject *parent)
    : QObject(parent), m_highlighter(new Highlighter(this)), m_popups(new CompletionPopups(this))
{
}

CodeAssistance::~CodeAssistance() { m_highlighter->clearRules(); }

void CodeAssistance::loadHighlighterRules(Language language, MessageBoxes &messages)
{
    m_highlighter->clearRules();
    const QString path = assist::highlighterFilePath(language);
    const auto report = [&messages, &path](const QString &problem) {
        messages.error(QStringLiteral("Error"),
                       QStringLiteral("Highlighter rules %1: %2").arg(QDir::toNativeSeparators(path), problem));
    };
    if (!QFileInfo::exists(path)) {
        if (const auto failure = assist::writeDefaultHighlighter(path)) {
            report(*failure);
            return;
        }
    }
    QString failure;
    const std::optional<QByteArray> bytes = fileio::readWholeFile(path, kLargestRuleFile, &failure);
    if (!bytes) {
        report(failure);
        return;
    }
    const auto rules = assist::readHighlighterRules(bytes->constData(), bytes->size());
    if (!rules.ok()) {
        report(describe(rules.error));
        return;
    }
    m_highlighter->setRules(*rules.value);
}

void CodeAssistance::attachAssistance(SourceEditor &editor)
{
    m_editors.removeAll(QPointer<SourceEditor>());
    m_editors.append(&editor);
    m_popups->attach(&editor);
}

void CodeAssistance::setCompletionHandlers(CompletionHandlers handlers)
{
    m_popups->setHandlers(std::move(handlers));
}

QList<SourceEditor *> CodeAssistance::assistedEditors() const
{
    QList<SourceEditor *> editors;
    for (const QPointer<SourceEditor> &editor : m_editors) {
        if (editor)
            editors.append(editor);
    }
    return editors;
}

SourceEditor *CodeAssistance::createScriptEditor(QWidget *parent)
{
    auto *editor = new SourceEditor(parent);
    editor->useHighlighter(*m_highlighter);
    attachAssistance(*editor);
    return editor;
}

void CodeAssistance::showSearchDialog(SourceEditor &editor, bool replace)
{
    std::unique_ptr<TextSearchDialog> dialog =
        replace ? std::make_unique<TextReplaceDialog>(&editor) : std::make_unique<TextSearchDialog>(&editor);
    dialog->preset(m_settings);
    if (dialog->exec() != QDialog::Accepted)
        return;
    dialog->readBack(m_settings);
    m_searchFromCaret = m_settings.fromCaret;
    if (!m_settings.searchText.isEmpty()) {
        executeSearch(editor, replace, m_settings.backwards);
        m_searchFromCaret = true;
    }
}

void CodeAssistance::executeSearch(SourceEditor &editor, bool replace, bool backwards)
{
    SearchRequest request;
    request.text = m_settings.searchText;
    request.replacement = m_settings.replaceText;
    request.replace = replace;
    request.backwards = backwards;
    request.matchCase = m_settings.matchCase;
    request.wholeWords = m_settings.wholeWords;
    request.regularExpression = m_settings.regularExpression;
    request.selectedOnly = m_settings.selectedOnly;
    request.fromCaret = m_searchFromCaret;
    if (!searchText(editor, request)) {
        QApplication::beep();
        Q_EMIT nothingFound();
    }
}

} // namespace dd::gui
