/*
 * Builds the three completion handlers from an AssistContext. The function and field handlers fill
 * the pop-up lists from the language's catalogue file and from the dictionary file, and the
 * parameter handler passes the caret line to the hint rule. Each handler holds its own copy of the
 * context, so the reporter settled here is the one used later.
 */
#include "source/completion/assist_handlers.h"

#include <QApplication>
#include <QMessageBox>

#include "assist/catalogue.h"
#include "assist/completion_functions.h"
#include "assist/field_alias.h"
#include "dictionary/data_folder.h"
#include "source/completion/editor_caret.h"

namespace dd::gui {

void reportInMessageBox(const QString &message)
{
    // The active window may be null, and then the warning box has no parent.
    QMessageBox::warning(QApplication::activeWindow(), QStringLiteral("Error"), message);
}

CompletionHandlers assistHandlers(AssistContext context)
{
    // An empty reporter is replaced before the lambdas copy the context, so every handler can call
    // report without checking it.
    if (!context.report)
        context.report = reportInMessageBox;
    CompletionHandlers handlers;
    handlers.functions = [context](QsciScintilla *, assist::CompletionLists &lists) {
        const QString path = assist::catalogueFilePath(context.language);
        const assist::CatalogueLoad load = assist::fillFunctionCompletion(
            languageFacts(context.language), context.root ? context.root() : nullptr, path, lists);
        // A read failure is reported first; a catalogue that loaded but came out empty is reported
        // too, with the text "nil".
        if (load.failure)
            context.report(assist::catalogueFailureMessage(path, *load.failure));
        else if (load.empty)
            context.report(QStringLiteral("nil"));
    };
    handlers.params = [](QsciScintilla *editor, const assist::CompletionLists &functionLists, const QString &previousToken,
                         assist::ParamHintState &state) {
        const CaretLine caret = caretLine(editor);
        return assist::updateParamHint(caret.text, caret.column, functionLists, previousToken, state);
    };
    handlers.fields = [context](QsciScintilla *editor, assist::CompletionLists &lists) {
        const CaretLine caret = caretLine(editor);
        const QString path = dictionaryFilePath();
        const QString error = assist::fillFieldCompletion(caret.text, caret.column, path, lists);
        if (!error.isEmpty())
            context.report(QStringLiteral("The dictionary file %1 cannot be read: %2.").arg(path, error));
    };
    return handlers;
}

} // namespace dd::gui
