// The designer's executable: everything it does starts in runDesigner.
#include "app/critical_error.h"
#include "app/startup.h"

int main(int argc, char *argv[])
{
    dd::gui::DesignerApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(DD_VERSION));
    return dd::gui::runDesigner(app, app.arguments().mid(1));
}
