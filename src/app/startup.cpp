/*
 * Runs one designer session from the command line to exit. It parses the options, asks for the
 * script language, then builds the inspector, the main window, the code assistance and the
 * critical-error handler, wiring them with lambdas that capture these stack objects. After placing
 * the windows and making the first design, it sets up the Options dialog and opens any design file
 * named on the command line. It then either writes a screenshot and returns, or enters the event
 * loop. RunScope clears the process-wide handlers as runDesigner leaves.
 */
#include "app/startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include "app/critical_error.h"
#include "app/current_design_settings.h"
#include "app/design_files.h"
#include "app/design_host.h"
#include "app/language_choice.h"
#include "app/main_window.h"
#include "app/progress_window.h"
#include "app/surface/design_surface.h"
#include "app/user_prompts.h"
#include "app/window_placement.h"
#include "dictionary/dictionary_field_lines.h"
#include "inspector/inspector_window.h"
#include "inspector/string_list_editor.h"
#include "inspector/value_dialogs.h"
#include "model/design_root.h"
#include "model/field_lines.h"
#include "options/file_catalogue.h"
#include "options/options_dialog.h"
#include "source/code_assistance.h"
#include "source/completion/assist_handlers.h"
#include "source/source_window.h"

namespace dd::gui {

namespace {

// The main window with the design window under it, as they lie on the screen.
bool writeScreenshot(MainWindow &main, const QString &path)
{
    // With no design window, the image holds only the main window.
    QWidget *design = designWindowWidget(*main.host().surface());
    const QPixmap top = main.grab();
    const QPixmap below = design ? design->grab() : QPixmap();
    const int designLeft = design ? design->x() : 0;
    // The design window is drawn 4 pixels below the main window, at its own screen x: a main
    // window 300 high puts it at y 304. The image is as wide as the wider of the two.
    const int designTop = top.height() + 4;
    QImage image(qMax(top.width(), designLeft + below.width()), designTop + below.height(), QImage::Format_RGB32);
    image.fill(QColor(0x3a, 0x6e, 0xa5));
    QPainter painter(&image);
    painter.drawPixmap(0, 0, top);
    if (design)
        painter.drawPixmap(designLeft, designTop, below);
    painter.end();
    // The target folder is made first, since QImage::save does not create folders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return image.save(path);
}

struct RunScope {
    DesignerApplication &app;
    ~RunScope()
    {
        app.setErrorHandler(nullptr);
        setFieldLineSource({});
        installScriptEditorFactory({});
    }
};

} // namespace

int runDesigner(DesignerApplication &app, const QStringList &arguments)
{
    // No display name: the platform would append it to every window's caption.
    QCoreApplication::setApplicationName(QStringLiteral("dialogdesigner"));
    const StartOptions options = parseStartOptions(arguments);
    const auto language = chooseLanguage(options.languageArguments, askLanguage);
    // When no language comes back, the run ends with status 0 before any window is built.
    if (!language)
        return 0;

    Session session(*language);
    QtFileDialogs dialogs(nullptr);
    QtMessageBoxes messages(nullptr);
    QtValueDialogs values(nullptr);
    InspectorWindow inspector(session, messages, values, dialogs);
    // The handlers installed below point into this run; none may outlive it.
    const RunScope scope{app};
    // The data-bound controls preview their tables' fields from the imported dictionary.
    dictionary::installDictionaryFieldLines(
        [&messages](const QString &message) { messages.information(QString(), message); });
    MainWindow main(session, inspector, dialogs, messages);
    CodeAssistance &assistance = main.assistance();
    assistance.loadHighlighterRules(session.language(), messages);
    assistance.setCompletionHandlers(assistHandlers(
        {session.language(), [&main]() -> const DesignRoot * { return main.host().root(); },
         [&messages](const QString &message) { messages.error(QStringLiteral("Error"), message); }}));
    installScriptEditorFactory([&assistance](QWidget *parent) { return assistance.createScriptEditor(parent); });
    inspector.setSurfaceLookup([&main] { return main.host().surface(); });
    CriticalErrorHandler errors(
        messages, [&main]() -> const DesignRoot * { return main.host().root(); },
        [&main, &session] {
            const QString file = session.designFileName();
            // The name the error handler uses: the design file's base name, or the root's name for
            // a design never saved.
            return file.isEmpty() ? main.host().root()->name() : QFileInfo(file).completeBaseName();
        },
        session.designExtension());
    app.setErrorHandler(&errors);
    // quit() would ask every window to close again, and the design window never agrees.
    QObject::connect(&main, &MainWindow::closed, &app, [] { QCoreApplication::exit(0); });

    main.show();
    // Below the main window, at its left edge.
    const int belowMain = frameHeight(&main) + 2;
    inspector.resize(225, inspector.height());
    fitHeightOnScreen(&inspector, belowMain);
    inspector.show();
    placeFrame(&inspector, QPoint(2, belowMain));
    // The source window starts just right of the inspector, 2 pixels from the top.
    main.sourceWindow()->move(inspector.width() + 2, 2);
    main.host().newDesign();
    // Filled once from the first design, then kept for the whole run.
    CurrentDesignSettings currentSettings(main.host());
    OptionsDialog optionsDialog(session.language(), currentSettings, values, dialogs, messages, main.progress());
    FileCatalogue catalogue(session.language(),
                            [&messages](const QString &message) { messages.error(QStringLiteral("Error"), message); });
    optionsDialog.setCatalogue(&catalogue);
    main.setOptionsDialog(&optionsDialog);
    if (!options.designFile.isEmpty())
        main.files().openFile(QFileInfo(options.designFile).absoluteFilePath());
    if (!options.screenshotFile.isEmpty()) {
        // Pending events are processed so the windows are laid out and painted before they are
        // grabbed; the status is 0 only when the image was saved.
        QCoreApplication::processEvents();
        return writeScreenshot(main, options.screenshotFile) ? 0 : 1;
    }
    return app.exec();
}

} // namespace dd::gui
