// The designer's executable: everything it does starts in runDesigner.
#include "app/command_line.h"
#include "app/critical_error.h"
#include "app/startup.h"

int main(int argc, char *argv[])
{
    if (const std::optional<int> answered = dd::gui::answerBeforeStart(argc, argv))
        return *answered;
    dd::gui::DesignerApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(DD_VERSION));
    return dd::gui::runDesigner(app, app.arguments().mid(1));
}
