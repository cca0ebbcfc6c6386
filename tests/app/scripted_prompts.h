#pragma once
// Stand-ins for the user's answers: file dialogs that return prepared names and message boxes
// that record what they were asked and answer from a queue.
#include <QList>
#include <QString>
#include <QStringList>

#include "app/user_prompts.h"

namespace dd::gui::test {

class ScriptedFileDialogs : public FileDialogs {
public:
    QString saveFileName(const FileRequest &request) override { return answer(request); }
    QString openFileName(const FileRequest &request) override { return answer(request); }

    QStringList answers;          // taken from the front; empty: the user cancels
    QList<FileRequest> requests;  // what every dialog was opened with

private:
    QString answer(const FileRequest &request)
    {
        requests << request;
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
};

class ScriptedMessageBoxes : public MessageBoxes {
public:
    Answer question(const QString &title, const QString &text) override
    {
        shown << title + QLatin1Char('|') + text;
        return answers.isEmpty() ? Answer::Cancel : answers.takeFirst();
    }
    void information(const QString &title, const QString &text) override { shown << title + QLatin1Char('|') + text; }
    void error(const QString &title, const QString &text) override { shown << title + QLatin1Char('|') + text; }

    QList<Answer> answers;
    QStringList shown; // "title|text" of every box, in order
};

} // namespace dd::gui::test
