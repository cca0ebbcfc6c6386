// Start-up of the designer: the language, the long-lived windows and the first design.
#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return 0;
}
