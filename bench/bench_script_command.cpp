// The Script command on a design of 1,000 labels (offscreen, its file dialog answered at once)
// against what `dlgc generate` does with the same design file: the progress window and the
// source window may cost the command no more than the generation itself.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "app/progress_window.h"
#include "app/script_command.h"
#include "app/session.h"
#include "app/user_prompts.h"
#include "designfile/design_file.h"
#include "designfile/design_reader.h"
#include "fileio/atomic_file.h"
#include "gen_advpl/advpl_program.h"
#include "gen_common/program_encoding.h"
#include "label_design.h"
#include "source/code_assistance.h"
#include "source/source_window.h"

namespace {

using namespace dd;
using namespace dd::gui;

class ChosenFile : public FileDialogs {
public:
    explicit ChosenFile(QString path) : m_path(std::move(path)) {}
    QString saveFileName(const FileRequest &) override { return m_path; }
    QString openFileName(const FileRequest &) override { return m_path; }

private:
    QString m_path;
};

class SilentMessages : public MessageBoxes {
public:
    Answer question(const QString &, const QString &) override { return Answer::Yes; }
    void information(const QString &, const QString &) override {}
    void error(const QString &, const QString &) override {}
};

// What `dlgc generate DESIGN -o OUT` does: read the file, generate, encode, write.
void generateLikeDlgc(benchmark::State &state)
{
    const QByteArray bytes = labelDesignBytes(1000);
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.prw"));
    for (auto _ : state) {
        TTMSDialog root;
        auto tree = designfile::parseDesignBytes(bytes, designfile::Accept::BinaryOnly);
        designfile::readDesign(root, *tree.value, advplClasses());
        int unmappable = 0;
        const QByteArray program = encodeProgram(advplScriptLines(root, nullptr), &unmappable);
        benchmark::DoNotOptimize(fileio::writeFileAtomically(out, program));
    }
}

// The designer's Script command, from the file chosen to the program shown in the source window.
void scriptCommand(benchmark::State &state)
{
    TTMSDialog root;
    fillWithLabels(root, 1000);
    QTemporaryDir dir;
    Session session(Language::Advpl);
    ChosenFile dialogs(dir.filePath(QStringLiteral("out.prw")));
    SilentMessages messages;
    ProgressWindow progress(messages);
    CodeAssistance assistance;
    SourceWindow source(assistance);
    ScriptCommand script(session, dialogs, messages, progress, source);
    for (auto _ : state) {
        script.run(root);
        QCoreApplication::processEvents();
    }
}

} // namespace

BENCHMARK(generateLikeDlgc)->Unit(benchmark::kMillisecond);
BENCHMARK(scriptCommand)->Unit(benchmark::kMillisecond);
